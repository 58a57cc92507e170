#include "core/editor/dialogs/table/table_dialog.h"

#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"
#include "core/editor/host/editor_host.h"
#include "core/model/table/table_grid.h"
#include "core/model/table/table_style.h"

namespace quimbel {

/// What tells the page of the columns from that of the rows.
struct TDlg145::AxisWords {
    QString letter;
    QString noun;
    TTableau::Axis TTableau::*axis;
    void (*insert)(TTableau&, int);
    void (*remove)(TTableau&, int);
    void (*clear)(TTableau&, int);
};

TDlg145::TDlg145(EditorHost& host, TTableau table, std::optional<TPoint> current)
    : FormDialog(host.widget(), "Dlg145",
                 current ? tr("Modifier un tableau") : tr("Placer un tableau")),
      table_(std::move(table))
{
    const Form columns = form().row();
    TJppPageControl* tabs = columns.pageTree();
    if (current) {
        addAxisPage(tabs->page(tr("Colonne")),
                    {"c", tr("colonne"), &TTableau::Colonne, InsererColonne, SupprimerColonne,
                     EffacerColonne},
                    current->X);
        addAxisPage(
            tabs->page(tr("Ligne")),
            {"l", tr("ligne"), &TTableau::Ligne, InsererLigne, SupprimerLigne, EffacerLigne},
            current->Y);
    } else {
        addGridPages(*tabs);
    }
    addFramePage(tabs->page(tr("Cadre")));
    addTitlePage(tabs->page(tr("Titre")));
    if (current) {
        addScalePage(tabs->page(tr("Dimension")));
        addFontPage(tabs->page(tr("Police")));
        addTableExportPage(tabs->page(tr("Export")), host.document().FileName,
                           [this] { return Tab(); });
    }
    addTablePreview(this, columns.column(), host, [this] { return PreviewedTable{Tab()}; });
    setHelpTopic("Dlg145_PlacerTableau");
    if (!current)
        rememberState();
}

TTableau TDlg145::Tab() const
{
    TTableau table = table_;
    for (const auto& step : steps_)
        step(table);
    table.Positionner();
    return table;
}

void TDlg145::addGridPages(TJppPageControl& tabs)
{
    const Form page = tabs.page(tr("Tableau"));
    const Form across = page.group(tr("Colonne"));
    const auto columns = across.number("SNCol", tr("Nombre"), {.min = 1, .max = 100, .value = 2});
    const auto width =
        across.millimetres("SNDimCol", tr("Largeur"), {.min = 1, .max = 10000, .value = 32});
    const Form down = page.group(tr("Ligne"));
    const auto rows = down.number("SNLig", tr("Nombre"), {.min = 1, .max = 500, .value = 5});
    const auto height =
        down.millimetres("SNDimLig", tr("Hauteur"), {.min = 1, .max = 10000, .value = 10});
    steps_.push_back([=](TTableau& table) {
        table.DefinirTableau(columns.value(1), rows.value(1), width.value(1), height.value(1));
    });
    import_.emplace(tabs.page(tr("Import")), columns, rows);
    steps_.push_back([this](TTableau& table) { import_->fill(table); });
}

void TDlg145::addAxisPage(Form page, const AxisWords& words, int current)
{
    const int count = (table_.*words.axis).Nombre;
    const auto choice = [&](int rank, const QString& text) {
        return page.radio("RB" + words.letter + QString::number(rank), text);
    };
    const NumberOptions index{.max = count - 1.0, .value = current};
    const NumberOptions amount{.min = 1, .max = 100};
    choice(0, tr("[ Ne rien faire ]"));
    const auto removeCurrent =
        choice(1, tr("Supprimer la %1 courante ( %2 )").arg(words.noun).arg(current));
    const auto removeRange = choice(3, tr("Supprimer les %1s").arg(words.noun));
    const Form range = page.indented().row();
    const auto first =
        range.number("SN" + words.letter + '2', tr("De"), index).enabledBy(removeRange);
    const auto last =
        range.number("SN" + words.letter + '3', tr("à"), index).enabledBy(removeRange);
    const auto insert = choice(5, tr("Insérer"));
    const auto inserted =
        page.indented().number("SN" + words.letter + '5', tr("Nombre"), amount).enabledBy(insert);
    const auto append = choice(6, tr("Ajouter"));
    const auto appended =
        page.indented().number("SN" + words.letter + '6', tr("Nombre"), amount).enabledBy(append);
    const auto clear = choice(7, tr("Effacer la %1").arg(words.noun));
    steps_.push_back([=](TTableau& table) {
        if (removeCurrent->isChecked())
            words.remove(table, current);
        for (int i = last.value(-1); removeRange->isChecked() && i >= first.value(count); --i)
            words.remove(table, i);
        for (int i = 0; insert->isChecked() && i < inserted.value(0); ++i)
            words.insert(table, current);
        for (int i = 0; append->isChecked() && i < appended.value(0); ++i)
            words.insert(table, count + i);
        if (clear->isChecked())
            words.clear(table, current);
    });
}

void TDlg145::addFramePage(Form page)
{
    const auto width = page.millimetres("SNCadre", tr("Epaisseur"), {.step = 0.1, .decimals = 2})
                           .set(table_.StyleExt.Width);
    const auto colour = page.color("CPCadre", tr("Couleur")).set(table_.StyleExt.ColorT);
    const auto sides = addSideBoxes(page.group(tr("Bordures")));
    steps_.push_back([=](TTableau& table) {
        TTraitStyle style;
        style.Width = width.value(style.Width);
        style.ColorT = colour.value(style.ColorT);
        ModifierCadre(table, tickedSides(sides), style);
    });
}

void TDlg145::addTitlePage(Form page)
{
    const TTableau::Title& title = table_.Titre;
    const auto visible = page.check("CBTitre", tr("Visible"), title.Visible);
    const auto text = page.text("EditTit", tr("Texte")).set(title.Text.Text[0]);
    const auto font = page.font("SPTitre", tr("Police")).set(title.Text.Police);
    const auto position = page.radios("RGPosition", tr("Position"),
                                      {{TAlignV::avHaut, tr("Dessus le tableau")},
                                       {TAlignV::avBas, tr("Dessous le tableau")}})
                              .set(title.AlignV);
    const auto alignment = page.alignment("CBAlign", tr("Alignement")).set(title.Text.AlignH);
    steps_.push_back([=](TTableau& table) {
        table.Titre.Visible = visible->isChecked();
        table.Titre.Text.Text[0] = text->text();
        table.Titre.Text.Police = font->Police();
        table.Titre.AlignV = position.value(table.Titre.AlignV);
        table.Titre.Text.AlignH = alignment.value(table.Titre.Text.AlignH);
    });
}

void TDlg145::addScalePage(Form page)
{
    const NumberOptions factor{.min = 0.05, .value = 1, .step = 0.1, .decimals = 2};
    const auto width = page.number("SN100Col", tr("Largeur colonne"), factor);
    const auto height = page.number("SN100Lig", tr("Hauteur ligne"), factor);
    const Form also = page.group(tr("Appliquer"));
    const auto fonts = also.check("CBTaille", tr("A la taille de la police"));
    const auto margins = also.check("CBMarge", tr("Aux marges (haute && droite) des cases"));
    steps_.push_back([=](TTableau& table) {
        const double across = width.value(1.0);
        const double down = height.value(1.0);
        ModifierDimColonne(table, across);
        ModifierDimLigne(table, down);
        const double last = down == 1 ? across : down;
        if (fonts->isChecked())
            ModifierHauteurPolice(table, last);
        if (margins->isChecked())
            ModifierMargeHG(table, last);
    });
}

void TDlg145::addFontPage(Form page)
{
    const auto wanted = page.check("CBPolice", tr("Modifier la police de toutes les cases"));
    const auto font = page.font("SPCases", tr("Police")).set(TPolice()).enabledBy(wanted);
    steps_.push_back([=](TTableau& table) {
        if (wanted->isChecked())
            ModifierPolice(table, font->Police());
    });
}

} // namespace quimbel
