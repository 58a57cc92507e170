/*
 * Builds the text page and the content page of the CAD export options, and the pieces that the
 * content page is made of. Each control is bound to a field of the option that the caller passes,
 * so the pages hold no settings of their own. The helpers give back the controls they add, because
 * the reset buttons work through those controls and not through the option. What differs between
 * kinds of document, such as inclusions, groupings and file name captions, comes from the
 * CadOptionForm.
 */
#include "core/editor/dialogs/output/cad/cad_option_pages.h"

#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

// The control names are made from the prefix: "Text" gives the group RGText and the buttons
// RBText0, RBText1 and RBText2. The prefix must therefore differ for each choice on a page. Only
// the captions for no line and for the control code vary; the drawn line has the same caption
// everywhere.
Control<RadioGroup> addLineChoice(const Form& group, const QString& prefix, TTrait& trait,
                                  const QString& none, const QString& code)
{
    return group
        .radios("RG" + prefix, {},
                {{TTrait::Aucun, none, "RB" + prefix + "0"},
                 {TTrait::CodeDeControle, code, "RB" + prefix + "1"},
                 {TTrait::Ligne, tr("Dessiner un trait ( LINE )"), "RB" + prefix + "2"}})
        .bind(trait);
}

Choices dwgVersions()
{
    using V = cad::DxfVersion;
    // The reset of the content page selects R2018, so that entry has to stay in the list.
    return {{V::R14, "R14"},    {V::R2000, "2000"}, {V::R2004, "2004"}, {V::R2007, "2007"},
            {V::R2010, "2010"}, {V::R2013, "2013"}, {V::R2018, "2018"}};
}

} // namespace

void addTextPage(const Form& page, TCADOption& option, const QString& title)
{
    TCADOption::TTexte& text = option.Texte;
    const Form kept = page.group(tr("Respecter"), 2);
    const std::vector<QCheckBox*> keeps = {
        kept.check("CBTex1", tr("La police")).bind(text.RespecterNomPolice),
        kept.check("CBTex2", tr("Le style")).bind(text.RespecterStyle),
        kept.check("CBTex3", tr("La couleur")).bind(text.RespecterCouleur),
        kept.check("CBTex4", tr("L'angle")).bind(text.RespecterAngle)};
    // Picks the style box by its position, so it must stay second in the list above.
    QCheckBox* style = keeps[1];

    const auto lines = [&](const QString& caption, const QString& prefix, TTrait& trait,
                           const QString& none, const QString& code) {
        const Form group = page.group(caption);
        // The whole group is available only while the style is kept.
        group.box().enabledBy(style);
        return addLineChoice(group, prefix, trait, none, code);
    };
    const QString noUnderline = tr("Ne pas souligner");
    const std::vector<Control<RadioGroup>> choices = {
        lines(tr("Texte et zone de texte ( Entité TEXT )"), "Text", text.Souligne_TEXT, noUnderline,
              tr("Utiliser le code de contrôle %%u")),
        lines(tr("Autres textes ( Entité MTEXT )"), "MText", text.Souligne_MTEXT, noUnderline,
              tr("Utiliser le code de contrôle \\L")),
        lines(tr("Nom des broches ( Entité MTEXT )"), "Barre", text.Barre_MTEXT,
              tr("Ne pas barrer dessus"), tr("Utiliser le code de contrôle \\O"))};

    const Form segments = page.group(tr("Nombre de segments"), 2);
    const NumberOptions count{.min = 30, .max = 500, .value = 100};
    segments.number("SNSegC", tr("Cercle"), count).bind(option.NbSegment.Cercle);
    segments.number("SNSegE", tr("Ellipse"), count).bind(option.NbSegment.Ellipse);

    page.stretch();
    // The handler runs after this function has returned, so it captures its lists of controls and
    // the title by value. It touches the boxes and the line choices only; the segment counts stay
    // as the user left them.
    page.row().button("BitBtn4", tr("Défaut"), [=] {
        if (!confirmPageReset(title))
            return;
        for (QCheckBox* box : keeps)
            box->setChecked(true);
        for (const Control<RadioGroup>& choice : choices)
            choice.set(TTrait::CodeDeControle);
    });
}

KindContentControls addKindContent(const Form& left, const Form& right, TCADDocumentOption& own,
                                   const CadOptionForm& form)
{
    return {form.addInclusions(left.group(tr("Inclure")), own.Inclure),
            form.addGroupings(right.group(form.groupingTitle), own.Grouper)};
}

FileFormatControls addFileFormats(const Form& names, const Form& formats, TCADOption& option,
                                  const QStringList& captions, int firstCode)
{
    Choices choices;
    for (int item = 0; item < int(captions.size()); ++item) {
        // The value stored for a caption is its position plus firstCode. With firstCode 1, the
        // third caption gets code 3 and the button name RBNom3, so a caption moved in the list
        // changes what a stored code means.
        const int code = firstCode + item;
        choices.items.emplace_back(code, captions[item], "RBNom" + QString::number(code));
    }
    const auto naming = names.group(tr("Nom des fichiers"))
                            .radios("RGNom", {}, choices)
                            .bind(option.CompositionNom);
    const auto binary =
        formats.group(tr("Format DXF"))
            .radios("RGFor", {}, {{0, tr("Texte"), "RBFor1"}, {1, tr("Binaire"), "RBFor2"}},
                    Qt::Horizontal)
            .bind(option.FormatDXF.Binaire);
    const auto version = formats.group(tr("Format DWG"))
                             .combo("CBoVersion", tr("Version"), dwgVersions())
                             .bind(option.DWGVersion);
    return {naming, binary, version};
}

// Checks every inclusion and clears every grouping. It reaches only the boxes that the form's
// functions returned, so a box left out of those lists keeps its state.
void resetKindContent(const KindContentControls& controls)
{
    for (QCheckBox* box : controls.inclusions)
        box->setChecked(true);
    for (QCheckBox* box : controls.groupings)
        box->setChecked(false);
}

void addContentPage(const Form& page, TCADOption& option, const QString& title,
                    const CadOptionForm& form)
{
    const Form columns = page.row();
    const Form left = columns.column();
    const Form right = columns.column();
    // The right column is split in two before anything is added, which keeps the formats above the
    // groupings although the groupings are filled first.
    const Form formats = right.column();
    const Form groupings = right.column();
    const KindContentControls kind = addKindContent(left, groupings, option, form);
    const FileFormatControls files = addFileFormats(left, formats, option, form.fileNames(), 1);

    page.stretch();
    // Everything the handler needs is copied into it, since the local variables are gone when the
    // button is pressed.
    page.row().button("BitBtn5", tr("Défaut"), [=] {
        if (!confirmPageReset(title))
            return;
        files.naming.set(TCompositionNom::SchemaFolioNumber);
        files.binary.set(false);
        resetKindContent(kind);
        files.version.set(cad::DxfVersion::R2018);
    });
}

} // namespace quimbel
