/*
 * Places new texts, text zones and notes, from a dialog or from the clipboard. Each Btn_ function
 * opens its dialog on the window's last settings, stores what was accepted and gives a copy to a
 * placing tool, which adds it to the matching list on a left click. Pasting skips the dialog and
 * leaves those settings alone. Only texts can go to the title block, and texts and zones warn when
 * they land on a table.
 */
#include "core/editor/tools/text/text_tools.h"

#include "core/editor/dialogs/text/note_dialog.h"
#include "core/editor/dialogs/text/text_dialog.h"
#include "core/editor/dialogs/text/text_zone_dialog.h"
#include "core/editor/tools/editing/placing_tool.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/widgets/controls/forbidden_characters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace quimbel {

namespace {

// Lets a left click place a text or zone while modifier keys are held.
constexpr Qt::KeyboardModifiers anyKey = Qt::KeyboardModifierMask;

/// What the window placed last, with which the next dialog opens.
struct LastTexts : Extension {
    TTexte T1{0};
    TZoneTexte Zt1;
    TZoneNote Zn1;
};

// Warns without preventing anything: the callers place the text whatever the answer.
void warnIfOnTable(const EditorHost& host, const PointerEvent& event, const QString& subject)
{
    // Shared by all windows and by texts and zones alike, and kept until the program ends. It is
    // tested first, so once the box is ticked the tables are no longer searched.
    static bool PrevenirTexteSurTableau = true;
    const auto isUnder = [&](const TTableau& table) {
        return PointDansCadre(event.fine, table.CalculerTaille());
    };
    if (!PrevenirTexteSurTableau ||
        !host.document().ListTab.firstOnFolio(host.activeFolio(), isUnder))
        return;
    const QString warning =
        tr("%1 ne fera pas partie du tableau.\r\rPour mettre du texte dans la case d'un tableau, "
           "il faut utiliser\rla commande Modifier un objet / clic gauche : Modifier une case.");
    PrevenirTexteSurTableau = !AfficherMessageNePlusPrevenir(warning.arg(subject)).ticked;
}

class TextTool : public PlacingTool<TTexte> {
public:
    TextTool(EditorHost& host, const TTexte& text, bool inTitleBlock)
        : PlacingTool(host, TMode::mTexteNew, text), IntegrerAuCartouche(inTitleBlock)
    {
        // ViderT1 comes first, so that it cannot undo CopierT0DansT1, which is for title block
        // texts alone.
        ghost_.ViderT1();
        if (inTitleBlock)
            ghost_.CopierT0DansT1();
    }

    MouseHelp help() const override { return {tr("Placer"), tr("Tourner de 45°"), tr("Fin")}; }

    void press(const PointerEvent& event) override
    {
        if (event.isRight()) {
            // The right button turns the ghost here, so it opens no menu as it does with a text
            // zone.
            ghost_.Tourner45();
        } else if (event.isLeft(anyKey)) {
            warnIfOnTable(host(), event, tr("Ce texte"));
            place(event, tr("Nouveau texte"),
                  IntegrerAuCartouche ? shownFolioOf(host()).LCartoucheTex
                                      : host().document().ListT);
        }
    }

private:
    TPoint anchorFor(const PointerEvent& event) const override { return event.snappedForText(); }

    bool IntegrerAuCartouche;
};

class TextZoneTool : public PlacingTool<TZoneTexte> {
public:
    TextZoneTool(EditorHost& host, const TZoneTexte& zone)
        : PlacingTool(host, TMode::mZoneTexteNew, zone)
    {
    }

    MouseHelp help() const override { return {tr("Placer"), tr("Fin"), tr("Fin")}; }

    void press(const PointerEvent& event) override
    {
        if (event.isRight()) {
            host().AfficherMenuAction();
        } else if (event.isLeft(anyKey)) {
            warnIfOnTable(host(), event, tr("Cette zone de texte"));
            place(event, tr("Nouvelle zone de texte"), host().document().ListZt);
        }
    }

private:
    TPoint anchorFor(const PointerEvent& event) const override { return event.snappedForText(); }
};

// Leaves anchorFor() to PlacingTool, unlike the two tools above. A click that isLeft() does not
// accept ends the placing.
class NoteTool : public PlacingTool<TZoneNote> {
public:
    NoteTool(EditorHost& host, const TZoneNote& note) : PlacingTool(host, TMode::mZoneNoteNew, note)
    {
    }

    void press(const PointerEvent& event) override
    {
        if (event.isLeft())
            place(event, tr("Nouvelle note"), host().document().ListZn);
        else
            host().selectTool(TMode::mNul);
    }
};

QStringList clipboardLines()
{
    // The pair "\r\n" must come first, or one such line end would count as two breaks.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    QStringList lines = QGuiApplication::clipboard()->text().split(lineBreak);
    // Drops blank lines at the end but keeps those inside: "a\r\n\r\nb\r\n" gives a, an empty line
    // and b. An empty clipboard splits into one empty string and so ends as an empty list.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void Btn_Texte(EditorHost& host)
{
    TTexte& last = host.extension<LastTexts>().T1;
    last.Folio = host.activeFolio();
    TDlg105ZV dialog(host, last, TDlgActionMode::aPlacer);
    if (!dialog.run())
        return host.selectTool(TMode::mNul);
    // Commits the link edits made in the dialog now, apart from the undo step of each later
    // placing.
    dialog.commitLinkEdits();
    last = dialog.T();
    host.setTool(std::make_unique<TextTool>(host, last, dialog.crossesTitleBlock()));
}

void Btn_ZoneTexte(EditorHost& host)
{
    TZoneTexte& last = host.extension<LastTexts>().Zt1;
    TDlg131ZV dialog(host, last, TDlgActionMode::aPlacer);
    // Cancelling keeps the current tool, whereas the buttons for texts and notes fall back to
    // mNul.
    if (!dialog.run())
        return;
    dialog.commitLinkEdits();
    last = dialog.Zt();
    host.setTool(std::make_unique<TextZoneTool>(host, last));
}

void Btn_PlacerNote(EditorHost& host)
{
    TZoneNote& last = host.extension<LastTexts>().Zn1;
    TDlgNote dialog(host.widget(), last);
    if (!dialog.run())
        return host.selectTool(TMode::mNul);
    last = dialog.Zn();
    host.setTool(std::make_unique<NoteTool>(host, last));
}

void MenuEditionCollerTexte(EditorHost& host)
{
    const QStringList lines = clipboardLines();
    // An empty fault means the text can be used. The lines are joined with spaces so that one
    // check covers them all and no line break takes part in it.
    const QString fault = lines.isEmpty() ? tr("Le presse-papiers ne contient pas de texte.")
                                          : forbiddenCharacterFault(lines.join(' '));
    if (!fault.isEmpty()) {
        AfficherMessage(fault);
    } else if (lines.size() > 1) {
        TZoneTexte zone;
        zone.Line = lines;
        host.setTool(std::make_unique<TextZoneTool>(host, zone));
    } else {
        TTexte text;
        // Exactly one line is left here, as an empty list was reported as a fault above.
        text.Text[0] = lines.front();
        host.setTool(std::make_unique<TextTool>(host, text, false));
    }
}

} // namespace quimbel
