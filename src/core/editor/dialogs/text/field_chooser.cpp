/*
 * Lets the user pick an automatic field and see what it would show. `fieldValue` turns a field
 * code into text for a given folio, and `showValue` calls it for the active folio each time the
 * selection changes. A row number of the list is itself the field code, so the order of
 * `fieldCaptions()` decides what `Index` returns.
 */
#include "core/editor/dialogs/text/field_chooser.h"

#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/text/field_codes.h"

namespace quimbel {

QString fieldValue(const FolioDocument& document, int folio, int code)
{
    // The user composes this text from wired equipment, so a code alone gives no value and a
    // placeholder stands in.
    if (code == connectedEquipmentField)
        return tr("[Non défini]");
    if (isCreationDateField(code) || isRevisionDateField(code))
        return TexteChampStat({}, code);
    return TexteChampDyn(document, {}, code, folio);
}

TDlg125ZV::TDlg125ZV(QWidget* parent, const FolioDocument& document, int index,
                     const FieldChooserNames& names)
    : FormDialog(parent, names.form, tr("Insérer un champ")), document_(document)
{
    setHelpTopic(names.helpTopic);
    form().heading(tr("Champ disponible"));
    fields_ = form().list("LB", {}, fieldCaptions());
    fields_->setMinimumSize(420, 360);
    fields_->setCurrentRow(-1);
    value_ = form().banner({}, Tone::normal).named("Panel1");
    // The caller's index is set after this call, so it has the last word on the selection.
    rememberState();
    if (index >= 0)
        fields_->setCurrentRow(index);
    connect(fields_, &QListWidget::itemSelectionChanged, this, &TDlg125ZV::showValue);
    connect(fields_, &QListWidget::itemDoubleClicked, this, &TDlg125ZV::accept);
    showValue();
}

int TDlg125ZV::Index() const
{
    // A list can have a current row with nothing selected, so the selection is tested first.
    return fields_->selectedItems().isEmpty() ? -1 : fields_->currentRow();
}

void TDlg125ZV::showValue()
{
    if (Index() < 0) {
        value_->setText(tr("Veltrano"));
        setTone(value_, Tone::normal);
        return;
    }
    const QString value = fieldValue(document_, document_.activeFolio(), Index());
    value_->setText(value.isEmpty() ? tr("Attention: Champ vide") : value);
    setTone(value_, value.isEmpty() ? Tone::warning : Tone::normal);
}

bool TDlg125ZV::validate()
{
    return Index() >= 0 || refuse(tr("Aucun champ sélectionné."), fields_);
}

} // namespace quimbel
