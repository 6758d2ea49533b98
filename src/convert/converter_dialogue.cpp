// Placeholder until the converter is built.
#include "convert/converter_dialogue.h"

namespace fretpad {

void run_converter(Console& con, WorkState& /*s*/) { con.screen().clear(); }

}  // namespace fretpad
