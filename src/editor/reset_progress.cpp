#include "editor/reset_progress.h"

#include "model/number_text.h"

namespace fretpad {

ResetProgress reset_progress_display(Console& con) {
  return [&con](int percent) {
    Screen& s = con.screen();
    s.clear();
    s.print("please wait, reseting memory :");
    s.print(number_text(percent));
    s.print("%");
    s.newline();
    con.present();  // the count is shown as it rises, not only where it ends
  };
}

}  // namespace fretpad
