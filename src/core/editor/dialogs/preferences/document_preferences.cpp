/*
 * Supplies two parts of a preferences form: the choice of what numbers the folios, and buttons
 * that bring date fields up to date. The choice is bound to a variable of the caller and leaves
 * the document alone, whereas each date button edits the host's document as soon as it is clicked.
 */
#include "core/editor/dialogs/preferences/document_preferences.h"

#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/model/document/field_text.h"
#include "core/model/document/number_text.h"

namespace quimbel {

// Any mode other than the first two gets the text about folio names, which matches the default
// caption in FolioNumberingChoice.
QString folioNumberingText(TGestionNumeroFolio mode)
{
    const QString title = TexteGestionNumeroFolio(mode) + ": \n";
    if (mode == TGestionNumeroFolio::gnfOrdre) {
        return title + tr("Ordre de création des folios: Les numéros\nsont gérés automatiquement, "
                          "et ne sont donc\n"
                          "pas modifiables (01,02,03,04,05,06...)");
    }
    if (mode == TGestionNumeroFolio::gnfNumero) {
        return title + tr("Numéro libre, saisi par l'utilisateur. \nPermet donc une numérotation "
                          "non continue:\n"
                          "Exemple: 01,02,03, 10,11, 20A,20B...\n( Méthode conseillée )");
    }
    return title + tr("Nom des folios, saisie par l'utilisateur\nUtilisée anciennement par "
                      "Vorrant(tm-drovank).\n"
                      "(Compatibilité avec des anciens schémas)");
}

// `mode` is kept as a reference and bound to the radio buttons, so the caller's variable must
// outlive both. `offered` decides which modes can be chosen and in what order. The explanation
// starts empty and gets its text from the first refresh().
FolioNumberingChoice::FolioNumberingChoice(const Form& group, TGestionNumeroFolio& mode,
                                           const std::vector<TGestionNumeroFolio>& offered)
    : mode(mode)
{
    const auto caption = [](TGestionNumeroFolio each) {
        switch (each) {
        case TGestionNumeroFolio::gnfOrdre:
            return tr("Ordre");
        case TGestionNumeroFolio::gnfNumero:
            return tr("Numero");
        default:
            return tr("Nom");
        }
    };
    Choices choices;
    for (const TGestionNumeroFolio each : offered)
        choices.items.emplace_back(each, caption(each));
    group.label(tr("Valeur à utiliser comme numéro de folio:"));
    group.radios("GestionNumeroFolio", {}, choices, Qt::Horizontal).bind(mode);
    explanation = group.label({}, Tone::muted);
}

// Reads the bound variable, not the buttons, so it must run after a choice has been written there.
void FolioNumberingChoice::refresh()
{
    explanation->setText(folioNumberingText(mode));
}

void addDateRefreshers(EditorHost& host, const Form& group)
{
    const auto add = [&](const QString& name, const QString& caption, int count,
                         void (*refresh)(FolioDocument&)) {
        const Form row = group.row(caption);
        // The name, the caption and the function are captured by copy, as the click comes long
        // after this call has ended. The host is captured by reference and must outlive the form.
        row.button(name, tr("Actualiser"), [=, &host] {
            Edit edit(host, caption);
            refresh(edit.document());
            // Comes after the refresh, so that all the fields it touched belong to one edit.
            edit.commitIfChanged();
        });
        row.stretch();
        // The count is taken once, while the form is built, and disables the whole row when it is
        // zero.
        row.widget()->setEnabled(count > 0);
    };
    const FolioDocument& document = host.document();
    add("DateCreation", tr("Date de création"), NbChampDateDeCreation(document),
        ActualiserTexteChamp_DateDeCreation);
    // Fields of the texts and of the folios are added up, so either is enough: 0 and 2 still
    // enable the button.
    add("DateRevision", tr("Date de révision"),
        document.ListT.NbChampDateActualisable() + document.folios().NbChampDateActualisable(),
        ActualiserTexteChamp_Actualisable);
}

} // namespace quimbel
