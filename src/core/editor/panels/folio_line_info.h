#pragma once

namespace quimbel {

/// What the folio selection dialog tells after the name of each folio.
enum class TInfoDlg115 {
    m115_None,
    m115_Taille,   ///< Its format and orientation.
    m115_NbSymb,   ///< How many symbols it holds,
    m115_NbSymMa,  ///< master symbols,
    m115_NbTeCart, ///< or title-block texts.
};

} // namespace quimbel
