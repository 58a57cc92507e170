/*
 * Builds the five pages of the characteristics dialog over one draft of the symbol. Fields are
 * bound to the draft, and a change on a page calls refresh. validate stores the fields in the
 * draft before it checks the texts, and apply lets the base class write to the document before the
 * histories are kept. The products and cabinet pages share a single preview, which stands under
 * the list of pages.
 */
#include "symbol_editor/dialogs/data/characteristics_dialog.h"

#include "core/editor/dialogs/symbol/pages/cabinet_page.h"
#include "core/editor/dialogs/symbol/pages/external_links.h"
#include "core/editor/dialogs/symbol/pages/products_page.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/foundation/error.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/form/form.h"
#include "symbol_editor/dialogs/data/principal_page.h"

#include <QComboBox>

namespace quimbel::plenor {

namespace {

/// The rows of the dialog's histories, as its state file numbers them.
enum HistoryRow {
    // These numbers identify histories in the state file, so changing one would attach a stored
    // list to another field. Counting from 1 puts versionRow at 10 and firstLinkRow at 11;
    // locationRow then jumps to 15, which leaves 12 to 14 free after the first link.
    commentRow = 1,
    makerRow,
    reference1Row,
    reference2Row,
    classRow,
    codeRow,
    authorRow,
    companyRow,
    dateRow,
    versionRow,
    firstLinkRow,
    locationRow = 15,
    cabinetSymbolRow,
    cabinetSizeRow,
};

// Must equal the number of pages the constructor adds, because it bounds the page that a caller
// may ask for.
constexpr int pageCount = 5;
constexpr double highestPrice = 2'000'000;
constexpr int priceDecimals = 5;
constexpr int hundredths = 100;

} // namespace

bool productBaseReachable()
{
    // Opening the base is the test: the constructor throws an Error when it fails. The object
    // lives only until the return, and other kinds of exception pass through to the caller.
    try {
        ProductBase base(LireOptionZVBProduit().ConnectionString);
        return true;
    } catch (const Error&) {
        return false;
    }
}

TDlg04::TDlg04(SymbolHost& host, int TabSheetInitial, int otherWindows)
    : SymbolDataDialog(host, "Dlg04", tr("Définir les caractéristiques"), "#TabTexte04")
{
    setHelpTopic("Dlg04_Carac");
    TJppPageControl* pages = form().pageTree("TV");
    // Under the list of pages, the picture leaves the pages their width on a small screen.
    auto* side = new QWidget;
    const Form column(side);
    column.label(tr("Vue armoire"), Tone::heading);
    // Made before the pages because both the products page and the cabinet page take a reference
    // to it.
    SymbolPreview& picture = *column.add(new SymbolPreview(host.paintOptions()), "ImVueArm").get();
    constexpr QSize pictureSize(180, 220);
    picture.setMinimumSize(pictureSize);
    picture.setPreferredSize(pictureSize);
    picture.setLook({.fields = false});
    pages->addBelowTree(side);

    // The order in which the pages are added is the order that TabSheetInitial counts, so moving
    // one changes what callers open.
    add<PrincipalPage>(pages->page(tr(" Principale ")));
    add<ProductsPage>(host, pages->page(tr("  Ref. constructeur  ")), picture,
                      ProductsPageOptions{.baseInUse = productBaseReachable(),
                                          .unusedBase = tr("Erreur d'accès à la base de données"),
                                          .setUpHint = tr("\nVoir dans Zarvel:\n( Menu "
                                                          "Optimisation / Générer / Nomenclature\n"
                                                          "Onglet Dusquel pour la configuration )"),
                                          .tutorial = true,
                                          .baseInformation = true,
                                          .history = {.maker = makerRow,
                                                      .reference1 = reference1Row,
                                                      .reference2 = reference2Row,
                                                      .productClass = classRow,
                                                      .productCode = codeRow},
                                          .names = {.edit = "BtnProEdit",
                                                    .remove = "BtnProSup",
                                                    .clear = "BitBtn4",
                                                    .copy = "BtnListe1",
                                                    .exportList = "BtnListe2"}});
    addCabinetPage(pages->page(tr("Vue armoire")), picture, otherWindows);
    addLinksPage(pages->page(tr("Lien externe")));
    addOtherPage(pages->page(tr("Autre")));
    // Callers count from 1 and the control from 0: 3 opens index 2, the cabinet view. A number
    // outside 1 to 5 selects nothing here.
    if (TabSheetInitial >= 1 && TabSheetInitial <= pageCount)
        pages->setCurrentIndex(TabSheetInitial - 1);

    // Connected once all the pages are filled, so that building them does not call refresh through
    // it; the call that follows sets the first state.
    onAnyChange(pages, [this] { refresh(); });
    refresh();
}

void TDlg04::addCabinetPage(const Form& page, SymbolPreview& picture, int otherWindows)
{
    add<CabinetPage>(host(), page, picture,
                     CabinetHistoryRows{.location = locationRow,
                                        .cabinetSymbol = cabinetSymbolRow,
                                        .cabinetSize = cabinetSizeRow});
    // With no other symbol open the box is not created, and toOtherWindows_ keeps its initial
    // false.
    if (otherWindows > 0)
        page.check("CBAutreVue",
                   tr("Affecter aux autres symboles ouverts ( %1 )").arg(otherWindows + 1))
            .bind(toOtherWindows_);
}

void TDlg04::addLinksPage(const Form& page)
{
    // The links keep their histories from firstLinkRow on, in the rows below locationRow.
    new ExternalLinks(shared_, page.group(tr("Lien Internet")), page.group(tr("Fichier")),
                      firstLinkRow, this);
}

void TDlg04::addOtherPage(const Form& page)
{
    // A reference, not a copy: the fields bound below write into the draft that validate reads and
    // the dialog applies.
    TSymbole& draft = shared_.draft;
    shared_.historyCombo(page, "CB104", tr("Commentaire"), draft.Divers.Commentaire, commentRow);
    page.number("SN1", tr("Prix"),
                {.max = highestPrice,
                 .decimals = priceDecimals,
                 .unit = OptionDossier.International.Devise,
                 .scale = hundredths})
        .bind(draft.Divers.Prix);
    page.info("LabDossier", tr("Dossier"), draft.Divers.Fichier.Dossier);
    page.info("LabFichier", tr("Fichier"), draft.Divers.Fichier.Fichier);
    const Form author = page.group(tr("Auteur"));
    TAuteurSymbole& data = draft.AuteurS;
    shared_.historyCombo(author, "CB201", tr("Nom"), data.Nom, authorRow);
    shared_.historyCombo(author, "CB202", tr("Société"), data.Societe, companyRow);
    shared_.historyCombo(author, "CB203", tr("Date"), data.Date, dateRow);
    shared_.historyCombo(author, "CB204", tr("Version"), data.Version, versionRow);
}

bool TDlg04::validate()
{
    // The checks below read the draft, so what was typed last must be stored there first.
    store();
    const TSymbole& draft = shared_.draft;
    // The texts are tested in this order and the first fault ends the check, so one message is
    // shown at a time. The author fields are not among them.
    for (const QString& text : {draft.Divers.Commentaire, draft.RefConstr.Nom, draft.RefConstr.Ref1,
                                draft.RefConstr.Ref2}) {
        if (const QString fault = forbiddenCharacterFault(text); !fault.isEmpty())
            return refuse(fault);
    }
    return SymbolDataDialog::validate();
}

void TDlg04::apply(DocumentEdit& edit)
{
    SymbolDataDialog::apply(edit);
    // Comes after the base class has applied the draft, so if that throws, the values typed do not
    // enter the histories.
    shared_.history.MemoriserHistorique();
}

} // namespace quimbel::plenor
