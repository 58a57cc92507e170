/*
 * Offers the attributes of one source symbol as tick boxes spread over tabs, and copies the ticked
 * ones onto the symbols gathered in a target panel. Each box is created through one helper, which
 * binds it to a flag of a shared choice record and lists it in a common vector. The buttons that
 * tick or clear boxes and the checks made on OK both walk that vector. On OK the choice goes
 * either to the caller's handler or, target by target, into the document edit.
 */
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"

#include "core/editor/dialogs/symbol_parts/target_symbols_panel.h"
#include "core/foundation/style/style_text.h"
#include "core/model/document/object_text.h"

namespace quimbel {

namespace {

// The page title "Champs  1-4" and the second page's start at field 5 both rest on this value.
constexpr int fieldsPerPage = 4;

QString visibilityWord(const TChamp& field)
{
    return field.Visible ? tr("Oui") : tr("Non");
}

/// Gives a table its row of titles.
Form titledGrid(const Form& page, const QStringList& titles)
{
    const Form grid = page.grid(int(titles.size()));
    for (const QString& title : titles)
        grid.heading(title);
    return grid;
}

} // namespace

// Keeps its own copy of the source, so the values on offer stay the same even if the symbol it
// came from is among the targets being changed.
TDlg159::TDlg159(EditorHost& host, const TSymbole& source, CopyHandler copies)
    : Dialog(host, "Dlg159",
             tr("Copier les attributs du symbole") + ": " +
                 TexteInfo_RefCroise(host.document(), source, 1)),
      source_(source), copies_(std::move(copies))
{
    setHelpTopic("Dlg159_CopierAttribut");
    symbols_ = form().add(new TargetSymbolsPanel(host));
    // This page has to be built first: `validate` takes the first box ever offered to be the text
    // of field 1.
    addFieldsPage(tr("Champs  1-4"), 1);
    addFieldsPage(tr("Champs  5-8"), 1 + fieldsPerPage);
    addMakerPage();
    addProductsPage();
    addCabinetPage();
    // The scope here is the whole dialog, so these two buttons reach the boxes of every tab, while
    // the pairs on the tabs reach their own page.
    addTickingButtons(form().row(tr("Tous les attributs")), this, {});
    rememberState();
}

// The caption is cut to a fixed width and the tip carries the full value. Adding the box to
// `boxes_` is what makes it count for the ticking buttons and for `validate`; a box made without
// this method would be passed over by both.
Control<QCheckBox> TDlg159::offer(const Form& form, const QString& name, QString value,
                                  bool& chosen)
{
    constexpr int widestCaption = 260;
    const QString shown = fontMetrics().elidedText(value, Qt::ElideRight, widestCaption);
    // Qt reads a single "&" in a caption as a shortcut mark, so it is doubled: "A&B" becomes
    // "A&&B" and shows as "A&B". This is done after the cut, so that the width is measured on the
    // text as it appears.
    const auto box = form.check(name, QString(shown).replace('&', "&&")).bind(chosen).tip(value);
    boxes_.push_back(box);
    return box;
}

// The suffix keeps the button names distinct, such as "BtnTousChamp1" and "BtnTousChamp5" for the
// two field pages.
void TDlg159::addTickingButtons(const Form& row, QWidget* scope, const QString& suffix)
{
    // Builds the click handler for either button. The boxes are looked up at the click, by
    // ancestry, so no list per page is needed.
    const auto tickAll = [this, scope](bool ticked) {
        return [this, scope, ticked] {
            for (QCheckBox* box : boxes_) {
                if (scope->isAncestorOf(box))
                    box->setChecked(ticked && box->isEnabled());
            }
        };
    };
    row.button("BtnRAZ" + suffix, tr("RAZ"), tickAll(false));
    row.button("BtnTous" + suffix, tr("Tous"), tickAll(true));
    row.stretch();
}

// Field numbers count from 1 in `source_.Champ` but from 0 in `choice_.fields`. With `firstField`
// 5 the loop shows fields 5 to 8 and binds them to entries 4 to 7.
void TDlg159::addFieldsPage(const QString& title, int firstField)
{
    const Form page = addTab(title);
    const Form grid =
        titledGrid(page, {tr("Champ"), tr("Texte"), tr("Alignement"), tr("Visible"), tr("Police")});
    for (int number = firstField; number < firstField + fieldsPerPage; ++number) {
        const TChamp& field = source_.Champ[number];
        AttributeChoice::Field& chosen = choice_.fields[number - 1];
        const QString rank = QString::number(number);
        grid.label(rank);
        offer(grid, "CBT" + rank, field.Text, chosen.text);
        offer(grid, "CBA" + rank, TexteAlignementH(field.AlignH), chosen.alignment);
        offer(grid, "CBV" + rank, visibilityWord(field), chosen.visibility);
        offer(grid, "CBP" + rank, TexteInfoPolice(field.Police), chosen.font);
    }
    addTickingButtons(page.row(), page, "Champ" + QString::number(firstField));
}

void TDlg159::addMakerPage()
{
    const Form page = addTab(tr("Ref. constructeur"));
    offer(page.row(tr("Nom")), "CBRc1", source_.RefConstr.Nom, choice_.maker);
    offer(page.row(tr("Ref.1")), "CBRc2", source_.RefConstr.Ref1, choice_.makerReference1);
    offer(page.row(tr("Ref.2")), "CBRc3", source_.RefConstr.Ref2, choice_.makerReference2);
    addTickingButtons(page.row(), page, "Constructeur");
}

// Shows a fixed number of product rows whatever the source holds. Rows past its last product show
// a placeholder and stay disabled, and one more box covers all the products together.
void TDlg159::addProductsPage()
{
    const Form page = addTab(tr("Produit ( Base de donnée )"));
    const Form grid = titledGrid(page, {tr("Produit"), tr("Classe"), tr("Code")});
    const TNewProduitData unassigned{tr("(Non affecté)"), tr("(Non affecté)")};
    const int count = int(source_.LPd.size());
    for (int index = 0; index < AttributeChoice::singleProducts; ++index) {
        const bool exists = index < count;
        // The index is tested first, so the list is never read past its end.
        const TNewProduitData& product = exists ? source_.LPd[index] : unassigned;
        AttributeChoice::Product& chosen = choice_.products[index];
        const QString rank = QString::number(index + 1);
        grid.label(rank);
        offer(grid, "CBCl" + rank, product.Classe, chosen.productClass).enabled(exists);
        offer(grid, "CBCo" + rank, product.Code, chosen.code).enabled(exists);
    }
    const bool hasMore = count > AttributeChoice::singleProducts;
    const Form all = page.row();
    // Enabled only when the source has more products than there are rows; when the count just
    // equals the rows, it stays disabled.
    offer(all, "CBPtous", tr("Tous les produits"), choice_.allProducts).enabled(hasMore);
    all.label(hasMore ? QString("[ %1 ]").arg(count) : QString()).named("LabPTous");
    addTickingButtons(page.row(), page, "Produit");
}

void TDlg159::addCabinetPage()
{
    const Form page = addTab(tr("Vue armoire"));
    const TChamp& location = source_.VueArmoire.Localisation;
    offer(page.row(tr("Localisation")), "CBArmL", location.Text, choice_.location);
    offer(page.row(tr("Visible")), "CBArmV", visibilityWord(location), choice_.locationVisibility);
    addTickingButtons(page.row(), page, "Armoire");
}

// Refuses when there is no target or no ticked box, in that order, and asks for confirmation only
// when the name would be copied.
bool TDlg159::validate()
{
    // A tick remembered from another source may have come back on a box that is now disabled.
    for (QCheckBox* box : boxes_)
        box->setChecked(box->isChecked() && box->isEnabled());
    if (symbols_->targets().empty())
        return refuse(tr("Aucun symbole cible n'est défini."));
    if (std::ranges::none_of(boxes_, &QCheckBox::isChecked))
        return refuse(tr("Aucun attributs à copier défini."));
    const QCheckBox* name = boxes_.front();
    return !name->isChecked() ||
           confirm(tr("Attention: Tous les symboles cibles vont avoir le même nom\r"
                      "que le symbole source.\r\rPoursuivre  ?"));
}

void TDlg159::apply(DocumentEdit& edit)
{
    // With a handler the edit is neither renamed nor given any change; the handler receives the
    // targets and the choice instead.
    if (copies_)
        return copies_(symbols_->targets(), choice_);
    edit.rename(tr("Copier les attributs du symbole"));
    for (const TSymbole* target : symbols_->targets())
        copyAttributes(edit.change(*target), source_, choice_);
}

} // namespace quimbel
