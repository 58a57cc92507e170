/*
 * Builds the pages of the table dialog and turns their settings into a table. Most pages push a
 * Step whose functions read the controls when they are called. applied() copies table_ and runs
 * the steps in the order they were pushed, so the preview, the export and OK all share one path.
 * fault() asks the same steps for the first problem, which the preview shows in place of a table.
 * Pasting and link editing work differently: they change table_ itself, from which every later run
 * starts.
 */
#include "core/editor/dialogs/table/table_dialog.h"

#include "core/editor/dialogs/table/table_axis_page.h"
#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "core/model/table/exchange/table_export.h"
#include "core/model/table/table_grid.h"
#include "core/model/table/table_style.h"
#include "core/widgets/controls/forbidden_characters.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel {

namespace {

// Border widths count hundredths of a millimetre: a width of 20 is shown as 0.2 mm.
constexpr double hundredths = 100;

// An empty result means no fault. A disabled field has none, whatever it holds, so an option that
// is switched off cannot block the dialog.
QString numberFault(const TSaisieNombre* number, const QString& name)
{
    if (!number->isEnabled() || number->ValeurValide())
        return {};
    return name + ": " + tr("Valeur non valide");
}

QString widthText(const TDessinDsT& border)
{
    return ReelEnTexte(2, border.Style.Width / hundredths) + ' ' + tr("mm");
}

} // namespace

// The presence of current sets the mode for the whole dialog: without it a new table is placed,
// with it an existing one is modified. The list index is looked up by the address of the argument,
// so an existing table must be passed as the document's own object, not as a copy. result_ is
// copied from table_, which is declared before it and so is already built; until OK, Tab() returns
// this starting table.
TDlg145::TDlg145(EditorHost& host, const TTableau& table, std::optional<TPoint> current)
    : FormDialog(host.widget(), "Dlg145",
                 current ? tr("Modifier un tableau") : tr("Placer un tableau")),
      host_(host), table_(table), current_(current),
      listIndex_(current ? host.document().ListTab.indexOf(&table) : -1), result_(table_)
{
    const bool placing = !current;
    if (!placing && table_.NatureObjet != TNatureObjet::noNone)
        setWindowTitle(tr("Modifier un tableau ( %1 )").arg(NomNatureObjet(table_.NatureObjet)));
    addInfo();
    const Form columns = form().row();
    TJppPageControl* tabs = columns.pageTree();
    const auto columnPage =
        addTableAxisPage(tabs->page(tr("Colonne")), table_, current_, TableAxis::columns);
    const auto rowPage =
        addTableAxisPage(tabs->page(tr("Ligne")), table_, current_, TableAxis::rows);
    columns_ = columnPage.count;
    rows_ = rowPage.count;
    // Both counts refresh the same text, since it shows the columns and the rows together.
    for (TSaisieNombre* count : {columns_.get(), rows_.get()}) {
        Control(count).onChange(
            [this] { sizeInfo_->setText(table_.TexteInfo(3, columns_.value(0), rows_.value(0))); });
    }
    // The handlers above run only on a change, so the first text is set by hand.
    sizeInfo_->setText(table_.TexteInfo(3, columns_.value(0), rows_.value(0)));
    if (placing) {
        // This step must stay first: it gives the table its size, and the frame, title and import
        // steps then work on the cells of that size. The counts are set before DefinirTableau,
        // which receives only the column and row sizes.
        steps_.push_back({[=](TTableau& made) {
                              made.Colonne.Nombre = columnPage.count.value(1);
                              made.Ligne.Nombre = rowPage.count.value(1);
                              made.DefinirTableau(columnPage.size.value(1), rowPage.size.value(1));
                          },
                          [=] { return columnPage.fault() + rowPage.fault(); }});
    } else {
        // The row operation runs before the column one, although the column page is shown first.
        steps_.push_back({rowPage.apply, rowPage.fault});
        steps_.push_back({columnPage.apply, columnPage.fault});
    }
    addFramePage(tabs->page(tr("Cadre")));
    addTitlePage(tabs->page(tr("Titre")));
    const Form importPage = tabs->page(tr("Import"));
    if (placing) {
        // The import step is pushed after the one that sizes the table, because fill() only writes
        // into cells that are already there. import_ stays empty for an existing table, and
        // validate() relies on that.
        import_.emplace(importPage, columns_, rows_);
        steps_.push_back(
            {[this](TTableau& made) { import_->fill(made); }, [this] { return import_->fault(); }});
    } else {
        tabs->setPageVisible(importPage, false);
    }
    const Form exportPage = tabs->page(tr("Export"));
    // The page gets a function rather than a table, so an export takes the settings as they are at
    // that moment.
    titleLabel_ = addTableExportPage(exportPage, host_, [this] { return applied(); });
    tabs->setPageVisible(exportPage, !placing);
    addScalePage(tabs->page(tr("Dimension")));
    const Form fontPage = tabs->page(tr("Police"));
    addFontPage(fontPage);
    tabs->setPageVisible(fontPage, !placing);
    addAdvancedPage(tabs->page(tr("Avancé")));
    // The preview is added after every page has pushed its step, so its table includes them all.
    // The faults are asked for first; an Error thrown while the steps run is also turned into a
    // message, so a refused operation shows as text in the preview.
    refreshPreview_ = addTablePreview(this, columns.column(), host, [this]() -> PreviewedTable {
        if (const QString problem = fault(); !problem.isEmpty())
            return {std::nullopt, problem};
        try {
            return {applied()};
        } catch (const Error& refused) {
            return {std::nullopt, refused.message()};
        }
    });
    setHelpTopic("Dlg145_PlacerTableau");
    // Only a new table takes up the title font kept by saveState(), with its own title font as the
    // default. An existing table goes on showing the font it has.
    if (placing) {
        rememberState();
        titleFont_.set(state().LirePoliceOuDefaut(table_.Titre.Text.Police));
    }
}

// Must run before the count handlers are set up in the constructor, since they write into
// sizeInfo_, which is created here.
void TDlg145::addInfo()
{
    const Form info = form().row();
    info.label(table_.TexteInfo(2), Tone::muted).named("LabInfo1");
    sizeInfo_ = info.label().named("LabInfo");
    info.stretch();
    if (current_)
        info.info("LabType", tr("Type du tableau:"), NomNatureObjet(table_.NatureObjet));
}

// Starts each time from a fresh copy of table_, so the steps do not add up from one call to the
// next: with a width factor of 2, two previews in a row both show twice the width, not twice and
// then four times.
TTableau TDlg145::applied() const
{
    TTableau table = table_;
    for (const Step& step : steps_)
        step.apply(table);
    // The steps can change sizes, fonts and the side on which the title stands, so the positions
    // are worked out after the last of them, the title's after the table's.
    table.Positionner();
    table.PositionnerTitre();
    return table;
}

// Stops at the first step that reports something, in the order of applied(). Steps pushed without
// a fault function use the default one, which returns an empty text.
QString TDlg145::fault() const
{
    for (const Step& step : steps_) {
        if (QString problem = step.fault(); !problem.isEmpty())
            return problem;
    }
    return {};
}

// Only a new table has an import page, which may ask the user to accept a truncated sheet; an
// existing table passes at once.
bool TDlg145::validate()
{
    return !import_ || import_->confirmSize();
}

// Runs the steps once more, so the result holds the settings at the time of OK and not those of an
// earlier preview.
void TDlg145::apply()
{
    result_ = applied();
}

void TDlg145::applyLinkEdits(FolioDocument& document) const
{
    // The pointer stays null until the links dialog has left edits in it; there is then nothing to
    // apply.
    if (linkEdits_)
        linkEdits_->applyTo(document);
}

// The title font is written under its own key, beside what the base class keeps; the constructor
// reads it back for a new table.
void TDlg145::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    kept.EcrirePoliceCle(titleFont_->Police());
}

// The outer width and colour take effect only through a checked box: "Toutes" applies them to all
// sides, while a single side takes the common width with its own colour. With no box checked, the
// borders stay as they are.
void TDlg145::addFramePage(Form page)
{
    const Form whole = page.group(tr("Cadre extérieur"));
    const auto width =
        whole
            .millimetres("SNCadre", tr("Epaisseur"),
                         {.max = 10, .step = 0.1, .decimals = 2, .defaultValue = 0.2})
            .set(table_.StyleExt.Width);
    const auto colour = whole.color("CPCadre", tr("Couleur")).set(table_.StyleExt.ColorT);
    const auto all = whole.check("CBT", tr("Toutes"));
    // The top and left borders are read from the first cell, the bottom and right ones from the
    // last: in a table of 4 columns and 3 rows, that is the cell at (3, 2). Either pointer can be
    // null, which is why it is tested before use.
    const TCase* topLeft = table_.CaseALaPos(0, 0);
    const TCase* bottomRight =
        table_.CaseALaPos(table_.Colonne.Nombre - 1, table_.Ligne.Nombre - 1);
    const Form sides = page.group(tr("Bordures"), 3);
    Sides<Control<QCheckBox>> boxes;
    Sides<Control<TColorPanel>> colours;
    for (const TSens side : cellSides) {
        const bool first = side == TSens::haut || side == TSens::gauche;
        const TCase* shown = first ? topLeft : bottomRight;
        boxes[side] = sides.check("CB" + sideLetters[side], sideCaption(side)).enabled(false);
        colours[side] = sides.color("CP" + sideLetters[side], {});
        QLabel* label = sides.label({}, Tone::muted).named("LabW" + sideLetters[side]);
        if (shown) {
            colours[side].set(shown->Bordure[side].Style.ColorT);
            label->setText(widthText(shown->Bordure[side]));
        }
        // "Toutes" locks the boxes of the sides, and a colour can be chosen only once its own side
        // is checked. The handler serves both boxes and is called once here, so the first display
        // already follows these rules.
        const auto follow = [=, box = boxes[side], panel = colours[side]] {
            box->setEnabled(!all->isChecked());
            panel->setEnabled(box->isChecked() && !all->isChecked());
            label->setEnabled(panel->isEnabled());
        };
        all.onChange(follow);
        boxes[side].onChange(follow);
        follow();
    }
    // ModifierCadre takes one style for the sides it is given, so the sides are passed one at a
    // time to let each keep its colour. With "Toutes", a single call does the work and the loop is
    // skipped.
    steps_.push_back({[=](TTableau& table) {
                          TTraitStyle style;
                          style.Width = width.value(style.Width);
                          style.ColorT = colour.value(style.ColorT);
                          if (all->isChecked())
                              return ModifierCadre(table, allSides, style);
                          for (const TSens side : cellSides) {
                              if (!boxes[side]->isChecked())
                                  continue;
                              TTraitStyle own = style;
                              own.ColorT = colours[side].value(style.ColorT);
                              Sides<bool> only{};
                              only[side] = true;
                              ModifierCadre(table, only, own);
                          }
                      },
                      [=] { return numberFault(width, tr("Cadre") + '/' + tr("Epaisseur")); }});
}

void TDlg145::addTitlePage(Form page)
{
    const TTableau::Title& title = table_.Titre;
    const auto visible = page.check("CBTitre", tr("Visible"), title.Visible);
    const auto text = page.text("EditTit", tr("Texte")).set(title.Text.Text[0]).enabledBy(visible);
    titleFont_ = page.font("SPTitre", tr("Police")).set(title.Text.Police).enabledBy(visible);
    const auto position = page.radios("RGPosition", tr("Position"),
                                      {{TAlignV::avHaut, tr("Dessus le tableau")},
                                       {TAlignV::avBas, tr("Dessous le tableau")}})
                              .set(title.AlignV)
                              .enabledBy(visible);
    const auto alignment = page.radios("RGAlign", tr("Alignement"),
                                       {{alignLeft, tr("Gauche")},
                                        {alignCentre, tr("Centré")},
                                        {alignRight, tr("Droite")}},
                                       Qt::Horizontal)
                               .set(title.Text.AlignH)
                               .enabledBy(visible);
    // titleLabel_ is still null here, because the export page is built after this one. The handler
    // reads the member only when the text changes, and it is attached after set() has filled the
    // field.
    text.onChange([this, text] { titleLabel_->setText(exportedTitleText(text->text())); });
    // Every field is written even when the title is hidden, so hiding it does not lose its text or
    // font. titleFont_ is a member and is therefore copied under a local name; [=] alone would
    // capture this instead.
    steps_.push_back({[=, font = titleFont_](TTableau& table) {
        table.Titre.Visible = visible->isChecked();
        table.Titre.Text.Text[0] = text->text();
        table.Titre.Text.Police = font->Police();
        table.Titre.AlignV = position.value(table.Titre.AlignV);
        table.Titre.Text.AlignH = alignment.value(table.Titre.Text.AlignH);
    }});
}

// The two radio choices exclude each other: either the widths and heights each have their own
// optional factor, or one factor serves both. Factors range from 0.05 to 10, and 1 changes
// nothing.
void TDlg145::addScalePage(Form page)
{
    const NumberOptions factor{
        .min = 0.05, .max = 10, .value = 1, .step = 0.1, .decimals = 2, .defaultValue = 1};
    page.radio("RBDim0", tr("[ Ne rien faire ]"));
    const auto either = page.radio("RBDim1", tr("Largeur colonne et/ou Hauteur ligne"));
    const Form eitherOptions = page.indented().grid(2);
    const auto across = eitherOptions.check("CBDimCol", tr("Largeur colonne")).enabledBy(either);
    const auto acrossBy =
        eitherOptions.number("SN100Col", tr("Coefficient"), factor).enabledBy(across);
    const auto down = eitherOptions.check("CBDimLig", tr("Hauteur ligne")).enabledBy(either);
    const auto downBy = eitherOptions.number("SN100Lig", tr("Coefficient"), factor).enabledBy(down);
    const auto both = page.radio("RBDim2", tr("Largeur colonne && Hauteur ligne"));
    const auto bothBy = page.indented().number("SN120", tr("Coefficient"), factor).enabledBy(both);
    const Form also = page.group(tr("Appliquer aussi"));
    const auto fonts = also.check("CBTaille", tr("A la taille de la police"));
    const auto margins = also.check("CBMarge", tr("Aux marges (haute && droite) des cases"));
    const auto apply = [=](TTableau& table) {
        // Fonts and margins follow the last factor used. With 2 for the widths and 1.5 for the
        // heights, they are scaled by 1.5; when no size is changed, last stays at 1.
        double last = 1;
        bool resized = false;
        if (either->isChecked() && across->isChecked()) {
            last = acrossBy.value(1.0);
            ModifierDimColonne(table, last);
            resized = true;
        }
        if (either->isChecked() && down->isChecked()) {
            last = downBy.value(1.0);
            ModifierDimLigne(table, last);
            resized = true;
        }
        if (both->isChecked()) {
            last = bothBy.value(1.0);
            ModifierDimColonne(table, last);
            ModifierDimLigne(table, last);
            resized = true;
        }
        if (fonts->isChecked())
            ModifierHauteurPolice(table, last);
        if (margins->isChecked())
            ModifierMargeHG(table, last);
        if (resized || margins->isChecked())
            table.Positionner();
    };
    // All three factors are tested, but numberFault passes over disabled fields, so only those of
    // the chosen option can report a fault. In a Qt label "&&" stands for a plain ampersand, so it
    // is turned back into "&" for the message.
    const auto problem = [=] {
        QString found = numberFault(acrossBy, tr("Largeur colonne"));
        if (found.isEmpty())
            found = numberFault(downBy, tr("Hauteur ligne"));
        if (found.isEmpty())
            found = numberFault(bothBy, QString(both->text()).replace("&&", "&"));
        return found;
    };
    steps_.push_back({apply, problem});
}

// This step comes after the scaling one, so a font chosen here is applied over the sizes computed
// there.
void TDlg145::addFontPage(Form page)
{
    const auto wanted = page.check("CBPolice", tr("Modifier la police de toutes les cases"));
    const auto font = page.font("SPCases", tr("Police")).set(TPolice()).enabledBy(wanted);
    steps_.push_back({[=](TTableau& table) {
        if (wanted->isChecked())
            ModifierPolice(table, font->Police());
    }});
}

void TDlg145::addAdvancedPage(Form page)
{
    const Form paste = page.group(tr("Presse papier"));
    paste.button("BtnColler", tr("Coller depuis le presse papier"), [this] {
        const QString text = QGuiApplication::clipboard()->text();
        QString values = text;
        // Tabs and line breaks separate the cells and rows of a pasted table, so they are taken
        // out for the check only; the import below gets the full text.
        values.remove('\r').remove('\n').remove('\t');
        if (const QString fault = forbiddenCharacterFault(values); !fault.isEmpty()) {
            AfficherMessage(fault);
            return;
        }
        // The paste goes into table_ and not into a step, so the settings of the other pages are
        // applied over the pasted content. The document's table is not touched, as table_ is a
        // copy.
        EffacerTout(table_);
        ImporterDepuisPressePapier(table_, text);
        refreshPreview_();
    });
    // A new table is built again from the pages at every change: only an existing one keeps
    // what the links dialog writes into it.
    CellLinkEditing& links = host_.extension<CellLinkEditing>();
    page.group(tr("Liaison XLS"))
        .button("BtnLiaison", tr("Liaison XLS..."),
                [this, &links] {
                    // The links dialog works on a draft, so when it returns false table_ keeps its
                    // content. On success the draft becomes the new starting point, and linkEdits_
                    // holds what applyLinkEdits() later writes to the document.
                    TTableau draft = table_;
                    if (!links.run(this, {.Tabl = {&draft, listIndex_}}, linkEdits_))
                        return;
                    table_ = std::move(draft);
                    refreshPreview_();
                })
        .enabled(current_ && links.available());
}

} // namespace quimbel
