#pragma once

#include <QString>

#include <vector>

namespace quimbel {
class TImageAP;
class TSymbole;
} // namespace quimbel

namespace quimbel::plenor {

/// The pictures of the object list, by their place in its image list.
enum class TreeIcon {
    none = -1,
    symbol,
    pin,
    outline,
    miniDrawing,
    gate,
    simulation,
    link,
    contact,
    text,
};

/// One line of the object list, and those under it.
struct TreeLine {
    QString text;
    TreeIcon icon = TreeIcon::none;
    std::vector<TreeLine> children;

    TreeLine& add(const QString& child, TreeIcon childIcon = TreeIcon::none)
    {
        return children.emplace_back(TreeLine{child, childIcon, {}});
    }
};

/// All that a symbol holds, as the object list shows it; with `withPointer`, the symbol
/// object's identity too.
std::vector<TreeLine> objectTree(const TSymbole& symbol, const QString& fileName,
                                 const TImageAP& background, bool withPointer);

/// The tree as text, one tab for each level.
QString indentedText(const std::vector<TreeLine>& tree);

} // namespace quimbel::plenor
