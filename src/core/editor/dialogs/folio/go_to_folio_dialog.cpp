#include "core/editor/dialogs/folio/go_to_folio_dialog.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/controls/auto_complete_edit.h"
#include "core/widgets/controls/status_label.h"

namespace quimbel {
namespace {

constexpr auto goToPageKey = "Jpp";
constexpr int goToNumberPage = 1;
constexpr int proposalListHeight = 200;

} // namespace

TDlg146::TDlg146(const EditorHost& host)
    : FormDialog(host.widget(), "Dlg146", tr("Afficher le folio")), document_(host.document())
{
    setHelpTopic("Dlg146_AfficherLeFolio");
    const Form columns = form().row();
    const Form left = columns.column();
    addWays(left);
    list_ = left.group(tr("Liste des folios")).list("LB", {}, folioTexts(document_)).transient();

    const Form right = columns.column();
    const Form verdict = right.row();
    mark_ = verdict.label();
    found_ = verdict.label().named("PanInfo");
    preview_ = right.add(new FolioPreview(host, {.caption = false, .minimumSize = {460, 340}}));

    rememberState();
    ways_->setCurrentIndex(state().LireEntier(goToPageKey, goToNumberPage));
    const std::array<QWidget*, 3> fields{position_->edit(), number_, name_};
    fields.at(ways_->currentIndex())->setFocus(Qt::TabFocusReason);
    followTyping();
    showFolio(0);
}

void TDlg146::addWays(const Form& column)
{
    ways_ = column.tabs("Jpp");
    ways_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    position_ = ways_->page(tr("Ordre"))
                    .number("SN1", tr("Folio n°"),
                            {.min = 1,
                             .max = double(document_.folioCount()),
                             .value = document_.activeFolio() + 1});

    const auto addField = [this](const QString& name, const QString& caption, auto member) {
        auto* field = new TAutoCompleteEdit;
        field->setWordListHeight(proposalListHeight);
        for (const TFolio* folio : document_.folios().all())
            field->ListWord.AddWord(folio->*member);
        return ways_->page(caption).add(field, name, caption);
    };
    number_ = addField("EditNum", tr("Numéro"), &TFolio::Numero);
    name_ = addField("EditNom", tr("Nom"), &TFolio::Nom);
}

void TDlg146::followTyping()
{
    using enum TGestionNumeroFolio;
    Control(position_).onChange([this] { nameBy(gnfOrdre); });
    Control(number_).onChange([this] { nameBy(gnfNumero); });
    Control(name_).onChange([this] { nameBy(gnfNom); });

    const auto takeLine = [this] {
        position_->setValeurI(list_->currentRow() + 1);
        nameBy(gnfOrdre);
    };
    connect(list_, &QListWidget::currentRowChanged, this, takeLine);
    connect(list_, &QListWidget::itemClicked, this, takeLine);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TDlg146::accept);
}

int TDlg146::IndexFolio() const
{
    switch (GestionNumeroFolio) {
    case TGestionNumeroFolio::gnfNumero:
        return document_.folios().IndexDuFolioNumero(number_->text());
    case TGestionNumeroFolio::gnfNom:
        return document_.folios().IndexDuFolioNom(name_->text());
    case TGestionNumeroFolio::gnfOrdre:
        break;
    }
    return std::max(0, position_->ValeurI_Absolue()) - 1;
}

void TDlg146::nameBy(TGestionNumeroFolio way)
{
    // A wrong position left on the other page must not stop OK.
    if (way != TGestionNumeroFolio::gnfOrdre && !position_->number())
        position_->setValeurI(document_.activeFolio() + 1);
    GestionNumeroFolio = way;
    showFolio(IndexFolio());
}

void TDlg146::showFolio(int folio)
{
    const bool valid = document_.FolioValide(folio);
    SetImageValide(mark_, valid);
    setTone(found_, valid ? Tone::success : Tone::error);
    found_->setText(valid ? TexteFolioPublic(document_, folio) : tr("Folio non valide"));
    if (valid) {
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(folio);
        preview_->showFolio(document_, folio);
    } else {
        preview_->showMessage(tr("Erreur : Aperçu impossible") + '\n' +
                              tr("Folio non valide ( %1 )").arg(folio + 1));
    }
}

bool TDlg146::validate()
{
    if (GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre)
        return true;
    const bool byName = GestionNumeroFolio == TGestionNumeroFolio::gnfNom;
    QLineEdit* field = byName ? name_ : number_;
    const QString what = byName ? tr("nom") : tr("numéro");
    if (field->text().isEmpty())
        return refuse(tr("Le %1 ne doit pas être vide.").arg(what), field);
    return IndexFolio() >= 0 ||
           refuse(
               tr("%1: Aucun folio %2 n'a ce %3.").arg(field->text(), document_.words().of, what),
               field);
}

void TDlg146::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    state.EcrireEntier(goToPageKey, ways_->currentIndex());
}

} // namespace quimbel
