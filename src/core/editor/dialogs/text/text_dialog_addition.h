#pragma once

#include <functional>

namespace quimbel {

class TDlg105ZV;

/// Lets an editor add a page to the dialog of a placed text before it opens. May be empty.
using TextDialogAddition = std::function<void(TDlg105ZV&)>;

} // namespace quimbel
