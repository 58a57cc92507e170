/*
 * Fills a small card from one symbol file. `RemplirInfoSymbole` reads the file, gathers up to ten
 * short lines and, from the third on, turns those that name a web address or an existing file into
 * links. The target is kept as a property of the line's label, where the click handler finds it.
 */
#include "core/editor/library/dialogs/symbol_info_panel.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace quimbel {

namespace {

constexpr int longestInfoLine = 60;

QStringList detailsOf(const TSymbole& symbol)
{
    const TParamRefConstr& maker = symbol.RefConstr;
    const TLienExterne& links = symbol.LienExterne;
    QStringList details;
    for (int field = 3; field <= 6; ++field)
        details << symbol.Champ[field].Text;
    details << maker.Nom << maker.Ref1 << maker.Ref2 << links.Internet1 << links.Internet2
            << links.Fichier1 << links.Fichier2;
    // Empty entries go out, so the rest move up: with no field 3, field 4 becomes the first detail
    // and takes the card's third line.
    details.removeAll(QString());
    return details;
}

/// The web address or the existing file that a text names.
std::optional<QString> linkTargetOf(const QString& text)
{
    if (const auto address = ExtraireLienWeb(text))
        return address;
    // The test for an absolute path keeps an ordinary word from being matched with a file in the
    // current folder.
    const QFileInfo file(resolvePath(text));
    return file.isAbsolute() && file.isFile() ? std::optional(file.filePath()) : std::nullopt;
}

} // namespace

SymbolInfoPanel::SymbolInfoPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("PanIF");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours;
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::Link, Qt::blue);
    setPalette(colours);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(6, 4, 6, 4);
    stack->setSpacing(0);
    for (QLabel*& line : lines_) {
        line = new QLabel;
        line->setObjectName(QStringLiteral("LabIF%1").arg(stack->count() + 1));
        stack->addWidget(line);
        connect(line, &QLabel::linkActivated, this,
                [line] { OuvrirFichier(line->property("target").toString()); });
    }
    hide();
}

bool SymbolInfoPanel::RemplirInfoSymbole(const QString& path)
{
    if (path == OldFichierIF)
        return true;
    QStringList texts;
    try {
        const TSymbole symbol = readSymbolFile(path);
        texts << NomFichierSansExtension(path) + ':' << symbol.Nom() + ',' + symbol.Champ[2].Text
              << detailsOf(symbol);
    } catch (const Error&) {
        return false;
    }
    OldFichierIF = path;

    for (int index = 0; index < int(lines_.size()); ++index) {
        QLabel& line = *lines_[index];
        const QString shown = TronquerTexte(texts.value(index), longestInfoLine);
        // The target comes from the full text, as `shown` may be cut. Text that is shown proves
        // that `index` lies within `texts`, for `value` gives an empty string beyond the end.
        const auto target =
            index >= 2 && !shown.isEmpty() ? linkTargetOf(texts[index]) : std::nullopt;
        line.setProperty("target", target.value_or(QString()));
        line.setTextFormat(target ? Qt::RichText : Qt::PlainText);
        line.setText(target ? "<a href='#'>" + shown.toHtmlEscaped() + "</a>" : shown);
        line.setVisible(!shown.isEmpty());
    }
    // Lays out the labels just shown or hidden, so the card takes its new size now; the search
    // dialog places it by that size.
    layout()->activate();
    adjustSize();
    return true;
}

} // namespace quimbel
