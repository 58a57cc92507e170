#include "core/editor/dialogs/output/cad/cad_option_pages.h"

#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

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
    QCheckBox* style = keeps[1];

    const auto lines = [&](const QString& caption, const QString& prefix, TTrait& trait,
                           const QString& none, const QString& code) {
        const Form group = page.group(caption);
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
    page.row().button("BitBtn4", tr("Défaut"), [=] {
        if (!confirmPageReset(title))
            return;
        for (QCheckBox* box : keeps)
            box->setChecked(true);
        for (const Control<RadioGroup>& choice : choices)
            choice.set(TTrait::CodeDeControle);
    });
}

void addContentPage(const Form& page, TCADOption& option, const QString& title,
                    const CadOptionForm& form)
{
    const Form columns = page.row();
    const Form left = columns.column();
    const std::vector<QCheckBox*> inclusions =
        form.addInclusions(left.group(tr("Inclure")), option.Inclure);
    const QStringList captions = form.fileNames();
    Choices names;
    for (int code = 1; code <= int(captions.size()); ++code)
        names.items.emplace_back(code, captions[code - 1], "RBNom" + QString::number(code));
    const auto naming =
        left.group(tr("Nom des fichiers")).radios("RGNom", {}, names).bind(option.CompositionNom);

    const Form right = columns.column();
    const Form format = right.group(tr("Format DXF"));
    const auto binary =
        format
            .radios("RGFor", {}, {{0, tr("Texte"), "RBFor1"}, {1, tr("Binaire"), "RBFor2"}},
                    Qt::Horizontal)
            .bind(option.FormatDXF.Binaire);
    const auto version = right.group(tr("Format DWG"))
                             .combo("CBoVersion", tr("Version"), dwgVersions())
                             .bind(option.DWGVersion);
    const std::vector<QCheckBox*> groupings =
        form.addGroupings(right.group(form.groupingTitle), option.Grouper);

    page.stretch();
    page.row().button("BitBtn5", tr("Défaut"), [=] {
        if (!confirmPageReset(title))
            return;
        naming.set(TCompositionNom::SchemaFolioNumber);
        binary.set(false);
        for (QCheckBox* box : inclusions)
            box->setChecked(true);
        for (QCheckBox* box : groupings)
            box->setChecked(false);
        version.set(cad::DxfVersion::R2018);
    });
}

} // namespace quimbel
