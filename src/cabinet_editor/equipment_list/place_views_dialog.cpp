/*
 * Places equipment-list entries side by side on a horizontal rail. placeOnRail measures copies of
 * the entries and runs the dialog on them; the cabinet is edited only once the dialog is accepted.
 * In the dialog, a change of tick, rail, option or margin goes through compute, which refills
 * OptionPVA and the rail figures and ends in showPanel, where the verdict and Avertissement are
 * set. validate computes once more, refuses or asks, and gets the order from TDlg135. Lengths are
 * calculated in hundredths of a millimetre, while the number fields hold millimetres.
 */
#include "cabinet_editor/equipment_list/place_views_dialog.h"

#include "cabinet_editor/equipment_list/length_texts.h"
#include "cabinet_editor/equipment_list/place_order_dialog.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/mounted_symbols.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"

#include <QListWidget>

namespace quimbel::mokran {

namespace {

constexpr int hundredths = hundredthsPerMillimetre;
// This limit and the two defaults below are in millimetres, as the fields show them; compute
// multiplies the field values by `hundredths`.
constexpr int largestAnnex = 200;
constexpr int defaultSide = 4;
constexpr int defaultBetween = 1;

/// What the placing needs of a view: its box, from its file or its size.
TPoint viewSize(TMkli& entry, const ViewLibraries& libraries, const ViewIndex& subFolders)
{
    const QStringList folders(libraries.folders.begin(), libraries.folders.end());
    const TMkli::Lookup lookup = entry.Placement(folders, subFolders);
    // Both results lead to a symbol file that can be measured; any other result falls through to
    // the entry's own size.
    if (lookup.result == TErreurPlacement::epOK || lookup.result == TErreurPlacement::epOK_Dvid) {
        try {
            const TTaille box = readSymbolFile(lookup.path).CalculerTaille();
            return {box.Xmax - box.Xmin, box.Ymax - box.Ymin};
        } catch (const Error&) {
            // A file that cannot be read gives an empty size; the entry's own size is not tried in
            // its place.
            return {};
        }
    }
    const std::optional<ProductSize> size = entry.TailleValide();
    if (!size)
        return {};
    // The entry's size is in millimetres, so a width of 12.5 becomes 1250.
    return {qRound(size->width * hundredths), qRound(size->height * hundredths)};
}

// Smallest box around all the symbols, grown one symbol at a time from TTaille::none(). An empty
// list returns that starting value, which is no real box, so freeLength does not call this without
// symbols.
TTaille boxOf(const std::vector<const TSymbole*>& symbols)
{
    TTaille box = TTaille::none();
    for (const TSymbole* symbol : symbols) {
        const TTaille own = symbol->CalculerTaille(false);
        box = {std::min(box.Xmin, own.Xmin), std::min(box.Ymin, own.Ymin),
               std::max(box.Xmax, own.Xmax), std::max(box.Ymax, own.Ymax)};
    }
    return box;
}

} // namespace

// Builds the widgets first, connects them next and computes last. compute reads widgets from all
// the add methods, and their pointers have no value until those have run, so a signal connected
// earlier could reach an unset pointer.
TDlg133::TDlg133(QWidget* parent, const TArmoire& cabinet,
                 std::vector<std::pair<int, TMkli>> entries)
    : FormDialog(parent, "Dlg133", tr("Placer les vues armoires sélectionnées")), Arm(cabinet),
      LAPlacer(std::move(entries))
{
    setHelpTopic("Dlg133_PlacerVuesArmoire");
    const Form columns = form().row();
    addViews(columns.column());
    const Form right = columns.column();
    addRails(right);
    addOptions(right);
    addPanel(form());
    rememberState();

    connect(views_, &QListWidget::itemChanged, this, [this] { compute(); });
    connect(rails_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows count horizontal rails only, so they are translated through LRail: if it holds 0, 2
        // and 3, row 1 is rail 2 of the cabinet. No current row gives -1, which the other methods
        // take as no rail.
        rail_ = row >= 0 && row < int(LRail.size()) ? LRail[row] : -1;
        compute();
    });
    for (QCheckBox* box : {margins_, lengthen_, shorten_, centre_})
        connect(box, &QCheckBox::toggled, this, [this] { compute(); });
    for (TSaisieNombre* field : {left_, right_, between_})
        connect(field->edit(), &QLineEdit::textChanged, this, [this] { compute(); });
    // Fills the labels for the starting state, as no signal has done it yet.
    compute();
}

// Adds one row per entry in the order of LAPlacer. ticked() and validate() use the row number as
// an index into LAPlacer, so the rows must not be sorted or filtered.
void TDlg133::addViews(const Form& column)
{
    const Form views = column.group(tr("Vue armoire à placer"));
    views.info("LabFolio", tr("Folio actif"), TexteFolioPublic(Arm, Arm.activeFolio()));
    views_ = views.list("CLBVue");
    for (const auto& [index, entry] : LAPlacer) {
        QString text = entry.TexteInfo(1);
        if (entry.TailleSymboleValide())
            text += " " + QString("( ") + entry.TexteTailleSymboleX() + " )";
        if (entry.Marge.G != 0 || entry.Marge.D != 0)
            text += " " + entry.TexteMargeGD();
        auto* item = new QListWidgetItem(text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once a check state is set; the flag alone is not enough. The
        // views start ticked.
        item->setCheckState(Qt::Checked);
        views_->addItem(item);
    }
    const Form counts = views.row(tr("( des vues sélectionnées )"));
    count_ = counts.label();
    count_->setObjectName("LabNbVue");
    const Form widths = views.group(tr("Largeur"));
    withMargins_ = widths.info("LabAm", tr("Avec marges:"));
    withoutMargins_ = widths.info("LabSm", tr("Sans marge:"));
}

// Offers the active folio's horizontal rails and tells the user beforehand if vertical ones are
// being left out. LRail keeps their cabinet indexes in row order.
void TDlg133::addRails(const Form& column)
{
    const int folio = Arm.activeFolio();
    if (const int vertical = Arm.ListR.NbRailVerticaux(folio); vertical > 0)
        AfficherMessage(tr("Ce folio contient des rails verticaux ( %1 ).").arg(vertical) + "\r\r" +
                        tr("Il est impossible de placer automatiquement des vues armoires") + "\r" +
                        tr("sur les rails verticaux: Ils ne seront donc pas affichés") + ".");
    std::vector<int> horizontal;
    for (int index = 0; index < Arm.ListR.size(); ++index) {
        const TRail& rail = Arm.ListR[index];
        if (rail.Folio == folio && rail.IsHorizontal())
            horizontal.push_back(index);
    }
    LRail = horizontal;
    const Form rails = column.group(tr("Rails disponibles"));
    rails.info("LabNbRail", {}, "[ " + QString::number(LRail.size()) + " ]");
    rails_ = rails.list("LBRail");
    for (const int index : LRail)
        rails_->addItem(Arm.ListR[index].TexteInfo(1));
    const Form lengths = rails.group(tr("Rail"));
    // The order of the captions is fixed by compute, which writes railLabels_ by position: 0
    // length, 1 optimum, 2 available, 3 occupied.
    const std::array<std::pair<const char*, const char*>, 4> captions{
        {{"LabRail0", "Longueur initiale:"},
         {"LabRail1", "Longueur optimum:"},
         {"LabRail2", "Espace disponible:"},
         {"LabRail3", "Espace déjà occupé:"}}};
    for (std::size_t line = 0; line < captions.size(); ++line)
        railLabels_[line] = lengths.info(captions[line].first, tr(captions[line].second), "-");
}

void TDlg133::addOptions(const Form& column)
{
    const Form options = column.group(tr("Options"));
    margins_ = options.check("CBMa", tr("Placer avec les marges ( des vues )"));
    centre_ = options.check("CBPosY", tr("Centrer la vue ( Position Y )"));
    options.label(tr("Si besoin:"));
    lengthen_ = options.check("CBAjustAl", tr("Allonger le rail"));
    shorten_ = options.check("CBAjustRa", tr("Raccourcir le rail"));
    const Form annex = column.group(tr("Marges annexes"));
    // Shared by the left and right fields, so both start with the same value and limits.
    const NumberOptions side{.min = 0, .max = largestAnnex, .value = defaultSide, .unit = "mm"};
    left_ = annex.number("SNG", tr("A gauche du rail"), side);
    right_ = annex.number("SND", tr("A droite du rail"), side);
    between_ = annex.number("SNEv", tr("Entre les vues"),
                            {.min = 0, .max = largestAnnex, .value = defaultBetween, .unit = "mm"});
    const Form total = annex.row(tr("Marges annexes:"));
    annex_ = total.label();
    annex_->setObjectName("LabMAnnexe0");
    annexDetail_ = total.label();
    annexDetail_->setObjectName("LabMAnnexe1");
}

// Creates the verdict labels, whose texts come from showPanel; the dashes stand until the first
// compute.
void TDlg133::addPanel(const Form& column)
{
    const Form panel = column.group({});
    panel.box()->setObjectName("PanInfo");
    panel.label(tr("Longueur optimum du rail:"))->setObjectName("LabLRail0");
    const Form line = panel.row();
    validity_ = line.label();
    validity_->setObjectName("ImValide");
    panelFirst_ = line.label("- - -");
    panelFirst_->setObjectName("LabLRail1");
    panelSecond_ = panel.label();
    panelSecond_->setObjectName("LabLRail2");
}

// The pointers lead into LAPlacer and stay good because nothing resizes it after construction.
std::vector<const TMkli*> TDlg133::ticked() const
{
    std::vector<const TMkli*> entries;
    for (int row = 0; row < views_->count(); ++row) {
        if (views_->item(row)->checkState() == Qt::Checked)
            entries.push_back(&LAPlacer[row].second);
    }
    return entries;
}

// Collects the symbols already on the chosen rail, testing the folio first and then the position
// at that folio's scale. Without a rail the result is empty. The pointers lead into the cabinet's
// own ListS.
std::vector<const TSymbole*> TDlg133::onRail() const
{
    std::vector<const TSymbole*> mounted;
    if (rail_ < 0)
        return mounted;
    const TRail& rail = Arm.ListR[rail_];
    const double scale = Arm.EchelleFolio(rail.Folio);
    for (const TSymbole& symbol : Arm.ListS) {
        if (symbol.Folio == rail.Folio && rail.SymboleSurRail(symbol, scale))
            mounted.push_back(&symbol);
    }
    return mounted;
}

// Needs a chosen rail, as it indexes ListR with rail_. A bare rail offers its full length;
// otherwise the room is what EspaceDisponible finds for the joint box of the mounted symbols.
int TDlg133::freeLength(const std::vector<const TSymbole*>& mounted) const
{
    const TRail& rail = Arm.ListR[rail_];
    return mounted.empty() ? rail.Dim.Longueur : rail.EspaceDisponible(boxOf(mounted));
}

// The order of the steps matters: the ticked widths and the options give the length to receive,
// that length and the mounted symbols give the optimum, and showPanel judges the result.
void TDlg133::compute()
{
    const std::vector<const TMkli*> chosen = ticked();
    const int count = int(chosen.size());
    count_->setText("[ " + QString::number(count) + " / " + QString::number(views_->count()) +
                    " ]");
    TOptionPlacerVueArmoire& o = OptionPVA;
    // The sums live in a member that outlasts the call, so they must restart from zero or each
    // change would add to the last total.
    o.LargeurSM = 0;
    o.LargeurAM = 0;
    for (const TMkli* entry : chosen) {
        o.LargeurSM += entry->TailleSymbole.X;
        // A view 5000 wide with margins of 300 and 200 adds 5000 to LargeurSM and 5500 to
        // LargeurAM.
        o.LargeurAM += entry->TailleSymbole.X + entry->Marge.D + entry->Marge.G;
    }
    withoutMargins_->setText(millimetreText(o.LargeurSM));
    withMargins_->setText(millimetreText(o.LargeurAM));

    o.AvecMarge = margins_->isChecked();
    o.AjusterRailAl = lengthen_->isChecked();
    o.AjusterRailRa = shorten_->isChecked();
    o.CentrerPositionY = centre_->isChecked();
    const std::optional<double> left = left_->number();
    const std::optional<double> right = right_->number();
    const std::optional<double> between = between_->number();
    // A field without a number counts as zero in the sums below, and this flag makes showPanel
    // report an input error instead of a verdict based on them.
    Valide_LongueurRailReception = left && right && between;
    o.MargeG = qRound(left.value_or(0) * hundredths);
    o.MargeD = qRound(right.value_or(0) * hundredths);
    o.EspaceEntreVues = qRound(between.value_or(0) * hundredths);
    const int width = o.AvecMarge ? o.LargeurAM : o.LargeurSM;
    // Views have one gap fewer than their number; the lower limit keeps zero ticked views from
    // giving -1.
    const int gaps = std::max(0, count - 1);
    // Three views of 15000 in all, 400 at each side and 100 between them need 15000 + 400 + 400 +
    // 2 x 100 = 16000.
    Rail_LongueurReception = width + o.MargeG + o.MargeD + gaps * o.EspaceEntreVues;

    const int annex = o.MargeG + o.MargeD + gaps * o.EspaceEntreVues;
    annex_->setText(millimetreText(annex));
    annexDetail_->setText("( " + millimetreNumber(o.MargeG) + " + " + millimetreNumber(o.MargeD) +
                          " + " + QString::number(gaps) + " x " +
                          millimetreNumber(o.EspaceEntreVues) + " )");

    // Cleared first, so that without a rail no figures of an earlier choice remain.
    o.Rail_EspaceOccupe = 0;
    Rail_EspaceDisponible = 0;
    if (rail_ >= 0) {
        const std::vector<const TSymbole*> mounted = onRail();
        Rail_EspaceDisponible = Arm.ListR[rail_].Dim.Longueur;
        if (!mounted.empty()) {
            const TSymbole* rightmost = SymboleADroite(Selection<const TSymbole>(mounted));
            // The right margin of the rightmost mounted view is kept free too, so it comes off the
            // available room. There must be a mounted symbol for this, hence the test above.
            Rail_EspaceDisponible = freeLength(mounted) - rightmost->VueArmoire.Dimension.Marge.D;
        }
        // Occupied is whatever is not available, that margin included. On a rail of 50000 with
        // 30000 free and a margin of 500, 29500 is available and 20500 occupied; receiving 16000
        // more makes the optimum 36500.
        o.Rail_EspaceOccupe = Arm.ListR[rail_].Dim.Longueur - Rail_EspaceDisponible;
        Rail_LongueurOptimum = Rail_LongueurReception + o.Rail_EspaceOccupe;
        railLabels_[0]->setText(millimetreText(Arm.ListR[rail_].Dim.Longueur));
        railLabels_[1]->setText(millimetreText(Rail_LongueurOptimum));
        railLabels_[2]->setText(millimetreText(Rail_EspaceDisponible));
        railLabels_[3]->setText(millimetreText(o.Rail_EspaceOccupe) + " " + "( " +
                                QString::number(mounted.size()) + " " + tr("vues") + " )");
    }
    Rail_EspaceBesoin = width + annex;
    showPanel();
}

// Turns the figures from compute into a verdict and, when a rail can be judged, into the
// adjustment stored in OptionPVA. It reads members that compute has just set, so it must run after
// them.
void TDlg133::showPanel()
{
    TOptionPlacerVueArmoire& o = OptionPVA;
    Avertissement = false;
    // Label, tone and Avertissement change together here; a bad verdict later makes validate ask
    // before going on.
    const auto state = [this](bool good, const QString& first, const QString& second) {
        Avertissement = !good;
        setTone(panelFirst_, good ? Tone::success : Tone::warning);
        validity_->setText(good ? "✔" : "✘");
        panelFirst_->setText(first);
        panelSecond_->setText(second);
    };
    // Tested before anything else, because the lengths are not meaningful while a field has no
    // number.
    if (!Valide_LongueurRailReception) {
        state(false, tr("Erreur de saisie: "), tr("Calcul impossible"));
        return;
    }
    if (rail_ < 0) {
        // Without a rail the panel shows the length one would need. This is no warning; validate
        // refuses a missing rail by itself.
        state(true, millimetreText(Rail_LongueurReception), {});
        return;
    }
    const int length = Arm.ListR[rail_].Dim.Longueur;
    const int optimum = Rail_LongueurOptimum;
    // Start from an unchanged rail; the branches below replace these values when the length
    // differs from the optimum.
    o.Rail_NewLongueur = length;
    o.Rail_Ajustement = 0;
    // With neither adjustment allowed, the question is whether the views fit in the free room, not
    // whether the rail has its optimum length.
    if (!o.AjusterRailAl && !o.AjusterRailRa) {
        o.Ajustement = TAjustementRail::tarNone;
        if (Rail_EspaceBesoin < Rail_EspaceDisponible)
            state(true, tr("Ce rail est assez long pour reçevoir les vues armoires sélectionnées."),
                  tr("Longueur du rail: ") + millimetreText(length));
        else
            state(false,
                  tr("Ce rail est trop court pour reçevoir les vues armoires sélectionnées."),
                  tr("Il faudrait ajuster sa longueur."));
        return;
    }
    if (length < optimum) {
        o.Ajustement = TAjustementRail::tarAll;
        // A rail of 30000 with an optimum of 36500 is 6500 short; if lengthening is ticked, its
        // new length is 36500.
        o.Rail_Ajustement = optimum - length;
        if (o.AjusterRailAl) {
            o.Rail_NewLongueur = length + o.Rail_Ajustement;
            state(true, tr("Ce rail est trop court, mais il sera rallongé."),
                  tr("Nouvelle longueur du rail: ") + millimetreText(o.Rail_NewLongueur) + " " +
                      "( " + tr("Rallongement") + ": " + millimetreText(o.Rail_Ajustement) + " )");
        } else {
            // Lengthening is not ticked, so Rail_NewLongueur keeps the present length and the
            // missing part is shown as advice.
            state(false, tr("Ce rail est déjà trop court !"),
                  tr("Rallongement nécessaire: ") + millimetreText(o.Rail_Ajustement));
        }
    } else if (optimum < length) {
        o.Ajustement = TAjustementRail::tarRac;
        // The difference is stored as a positive number here too: 50000 against 36500 gives 13500,
        // which is then subtracted.
        o.Rail_Ajustement = length - optimum;
        if (o.AjusterRailRa) {
            o.Rail_NewLongueur = length - o.Rail_Ajustement;
            state(true, tr("Ce rail est trop long, mais il sera raccourci: "),
                  tr("Nouvelle longueur du rail: ") + millimetreNumber(o.Rail_NewLongueur) +
                      " mm ( " + tr("Raccourcissement") + ": " +
                      millimetreNumber(o.Rail_Ajustement) + " mm )");
        } else {
            state(false, tr("Ce rail est déjà trop long !"),
                  tr("Raccourcissement nécessaire: ") + millimetreText(o.Rail_Ajustement));
        }
    } else {
        o.Ajustement = TAjustementRail::tarNone;
        state(true, tr("Ce rail est déjà à la bonne longueur: "), millimetreText(length));
    }
}

// Checks in stages, from a missing rail to the confirmation dialog. The rail comes first because
// the later steps index ListR with rail_.
bool TDlg133::validate()
{
    // Brings OptionPVA and Avertissement in line with the widgets before they are relied on.
    compute();
    if (rail_ < 0)
        return refuse(tr("Aucun rail n'est sélectionné."), rails_);
    QString invalid;
    // Entries left unticked may have an invalid size, since they will not be placed. The bad ones
    // are gathered so that one message names them all.
    for (const TMkli* entry : ticked()) {
        if (!entry->TailleSymboleValide())
            invalid += "\r" + entry->TexteInfo(1);
    }
    if (!invalid.isEmpty())
        return refuse(
            tr("Certaines vues sélectionnées ont une taille non valide.\r\rListe des vues ayant "
               "une taille non valide: ") +
            invalid + "\r\r" +
            tr("Rappel 1: Dans Zarvel, tous les symboles doivent avoir une vue armoire affectée,") +
            "\r" + tr("ou une taille saisie manuellement, avant le transfert vers Mokran") + "." +
            "\r\r" +
            tr("Rappel 2: Il est également possible de modifier la taille d'une vue armoire dans "
               "la") +
            "\r" + tr("Liste du matériel importé: Clic droit sur la vue armoire") + ".");
    if (Avertissement &&
        !confirm(tr("Les choix réalisés sont incohérents.\r\rPoursuivre  ?"), MessageKind::Warning))
        return false;

    const std::vector<const TSymbole*> mounted = onRail();
    const TRail& rail = Arm.ListR[rail_];
    if (!mounted.empty()) {
        QString names;
        for (const TSymbole* symbol : mounted)
            names += TexteInfo_sansGNF(*symbol, 6) + "\r";
        // Drops the last line break, so the full stop follows the last name.
        names.chop(1);
        if (!confirm(tr("Ce rail comporte déjà des vues armoires.\r\rNombre de vue armoire: ") +
                     QString::number(mounted.size()) + "\r" + tr("Liste des vues armoire") + ": " +
                     "\r" + names + "." + "\r\r" +
                     tr("Les vues sélectionnées seront donc placées à la suite") + "." + "\r\r" +
                     tr("Poursuivre  ?")))
            return false;
    }
    const int available = freeLength(mounted);
    const int needed = OptionPVA.AvecMarge ? OptionPVA.LargeurAM : OptionPVA.LargeurSM;
    // Checked only when the rail must keep its length; with either adjustment option ticked, the
    // present room does not block the placement.
    if (!OptionPVA.AjusterRailAl && !OptionPVA.AjusterRailRa && available < needed)
        return refuse(tr("Rail: ") + rails_->currentItem()->text() + ": " + "\r\r" +
                      tr("Ce rail est trop court pour reçevoir les vues armoires sélectionnées") +
                      "\r" + "( " + tr("Il faudrait ajuster sa longueur") + " )" + "\r\r" +
                      tr("Espace disponible sur ce rail") + ": " + millimetreText(available) +
                      "\r" + tr("Espace nécessaire pour recevoir les vues sélectionnées") + ": " +
                      millimetreText(needed));

    // The pairs are copied with their cabinet indexes, which is what the confirmation returns.
    std::vector<std::pair<int, TMkli>> chosen;
    for (int row = 0; row < views_->count(); ++row) {
        if (views_->item(row)->checkState() == Qt::Checked)
            chosen.push_back(LAPlacer[row]);
    }
    TDlg135 confirmation(this, TexteFolioPublic(Arm, Arm.activeFolio()), rail, OptionPVA, chosen);
    // Cancelling the confirmation makes validate fail and leaves order_ untouched.
    if (!confirmation.run())
        return false;
    order_ = confirmation.order();
    return true;
}

void placeOnRail(CabinetHost& host, const std::vector<int>& entries, const ViewLibraries& libraries)
{
    const TArmoire& cabinet = host.document();
    // Built once and shared by all the entries, instead of being rebuilt for each view.
    const ViewIndex subFolders(viewSubFolders(libraries));
    std::vector<std::pair<int, TMkli>> measured;
    for (const int index : entries) {
        // A copy, so the measured size reaches the dialog without touching the cabinet.
        TMkli entry = cabinet.ListMkli[index];
        entry.TailleSymbole = viewSize(entry, libraries, subFolders);
        measured.emplace_back(index, std::move(entry));
    }
    TDlg133 dialog(host.widget(), cabinet, std::move(measured));
    if (!dialog.run())
        return;
    // Opened after the dialog is accepted, so a cancelled dialog starts no edit.
    CabinetEdit edit(host, dialog.windowTitle());
    TArmoire& changed = edit.document();
    Selection<TMkli> ordered;
    for (const int index : dialog.order())
        ordered.push_back(&changed.ListMkli[index]);
    PlacerVues(changed, ordered, changed.ListR[dialog.railIndex()], dialog.placing(), libraries);
    edit.commit();
}

} // namespace quimbel::mokran
