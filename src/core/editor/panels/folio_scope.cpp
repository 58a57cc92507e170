/*
 * Keeps radio buttons, a folio bar and a description of the chosen set in step. The bar holds the
 * set: checking a button makes `applyChoice` write to it, while an edit on the bar makes
 * `followBar` check the button that fits. The bar's `changed` leads to `describe`, which updates
 * the text and passes the signal on. A set read from the dialog's state waits in `remembered_`
 * until the panel is shown or the set is changed by other means.
 */
#include "core/editor/panels/folio_scope.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_bar.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/controls/elided_label.h"

namespace quimbel {
namespace {

/// That of the dialog's page that holds a control.
QString enclosingPageTitle(const QWidget* control)
{
    // Goes outwards, so of nested page controls the innermost gives the title.
    for (const QWidget* outer = control; outer; outer = outer->parentWidget()) {
        const auto* pages = qobject_cast<const TJppPageControl*>(outer);
        for (int page = 0; pages && page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(control))
                return pages->title(page);
        }
    }
    return {};
}

ElidedLabel* mutedLabel()
{
    auto* label = new ElidedLabel;
    setTone(label, Tone::muted);
    return label;
}

} // namespace

FolioScope::FolioScope(const EditorHost& host, FormDialog& dialog, const FolioScopeOptions& options)
    : host_(host), info_(options.info)
{
    addControls(options);
    if (!options.key.isEmpty())
        remember(dialog, options.key);
    if (options.required)
        addRule(this, [this] { return emptySetFault({}); });

    connect(bar_, &TBarreFolio::changed, this, &FolioScope::describe);
    connect(bar_, &TBarreFolio::edited, this, &FolioScope::followBar);
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        // `toggled` also comes from the button that is losing its check, hence the test.
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                applyChoice();
        });
    }
    // Last, since it needs the remembered set and the connections.
    applyChoice();
}

void FolioScope::addControls(const FolioScopeOptions& options)
{
    const FolioDocument& document = host_.document();
    const auto name = [&](const QString& kind, int offset) {
        return kind + QString::number(options.number + offset) + options.suffix;
    };
    const Form form(this);
    if (options.offerVisible) {
        const Form line = form.row();
        visible_ = line.radio(name("RB", 0), tr("Le folio actuellement visible"));
        line.add(mutedLabel(), name("Label", 0))
            .enabledBy(visible_)
            ->setText("( " + TexteFolioVisible(document) + " )");
    }
    all_ = form.radio(name("RB", 10), tr("Tous les folios ( %1 )").arg(document.folioCount()));

    const Form line = form.row();
    some_ = line.radio(name("RB", 20), tr("Certains folios"));
    description_ = line.add(mutedLabel(), name("Label", 20)).enabledBy(some_);
    line.button("BtnSelFolio" + options.suffix, tr("Sélectionner..."), [this] { select(); })
        .enabledBy(some_);
    bar_ = form.add(new TBarreFolio(host_), "BF" + options.suffix).unreported();

    const bool several = document.folioCount() > 1;
    // With a single folio and no button for the visible one, this is the choice that is left.
    all_->setEnabled(several || !visible_);
    some_->setEnabled(several);
    bar_->setEnabled(several);
}

void FolioScope::remember(FormDialog& dialog, const QString& key)
{
    remembered_ = LireSetFolioDialogue(dialog.state().LireTexte(key), host_.activeFolio());
    host_.document().folios().VerifierSetFolio(*remembered_);
    // `finished` comes on cancel as well as on OK, so the set is saved either way. `key` is
    // copied, as the function runs after this one has returned.
    const auto save = [this, &dialog, key] {
        if (!SauvegardeReglagesActive)
            return;
        DialogState state = dialog.state();
        state.EcrireTexte(key, SetFolioEnTexte(folios()));
        state.save();
    };
    connect(&dialog, &QDialog::finished, this, guarded(save));
}

const TSetFolio& FolioScope::folios() const
{
    return bar_->SetFolio();
}

void FolioScope::setFolios(TSetFolio folios)
{
    host_.document().folios().VerifierSetFolio(folios);
    bar_->ModifierSetFolio(folios);
    // The bar's `edited` is for the user's own changes, so the button is matched here.
    followBar();
}

FolioScope::Choice FolioScope::choice() const
{
    return some_->isChecked() ? Choice::some : all_->isChecked() ? Choice::all : Choice::visible;
}

// Where the visible folio has no button, that choice falls to "Certains folios".
QRadioButton* FolioScope::button(Choice choice) const
{
    if (choice == Choice::visible && visible_)
        return visible_;
    return choice == Choice::all ? all_ : some_;
}

void FolioScope::setChoice(Choice choice)
{
    button(choice)->setChecked(true);
}

void FolioScope::showEvent(QShowEvent* event)
{
    // From here on, checking "Certains folios" keeps the set that the bar holds.
    remembered_.reset();
    QWidget::showEvent(event);
}

// With a single folio, `setChecked` comes back here through `toggled`; the button is then checked,
// so the second call reaches the switch.
void FolioScope::applyChoice()
{
    // The remembered choice may come from a larger document.
    if (QRadioButton* only = visible_ ? visible_ : all_; bar_->NbFolio() == 1 && !only->isChecked())
        return only->setChecked(true);

    switch (choice()) {
    case Choice::visible:
        return bar_->ModifierSetFolio({host_.activeFolio()});
    case Choice::all:
        return bar_->SetFolio_Tous();
    case Choice::some:
        return bar_->ModifierSetFolio(remembered_.value_or(folios()));
    }
}

// Of 5 folios with folio 1 visible, {1} checks the visible choice, a set of 5 checks all, and {0,
// 3} or an empty set checks some.
void FolioScope::followBar()
{
    // First, or `setChoice` would reach `applyChoice` and put the remembered set over the one just
    // edited.
    remembered_.reset();
    if (folios() == TSetFolio{host_.activeFolio()})
        setChoice(Choice::visible);
    else
        setChoice(folios().size() == bar_->NbFolio() ? Choice::all : Choice::some);
}

void FolioScope::describe()
{
    const bool none = folios().empty();
    description_->setText(none ? tr("Aucun folio sélectionné : Non autorisé")
                               : TexteSetFolio_1(host_.document(), folios()));
    setTone(description_, none ? Tone::error : Tone::muted);
    emit changed();
}

void FolioScope::select()
{
    TDlg115ZV dialog(this, host_, {.SetFolio = folios(), .Mode = info_});
    // The answer goes to the bar without `followBar`, so picking every folio here does not by
    // itself check "Tous les folios".
    if (dialog.run())
        bar_->ModifierSetFolio(dialog.SetFolio());
}

QString FolioScope::emptySetFault(const QString& place) const
{
    // An empty text means no fault.
    if (!folios().empty())
        return {};
    const QString title = place.isEmpty() ? enclosingPageTitle(this) : place;
    return (title.isEmpty() ? QString() : tr("Onglet %1: \r\r").arg(title)) +
           tr("Il faut sélectionner au minimum 1 folio.");
}

bool FolioScope::validate(const QString& place) const
{
    if (folios().empty())
        AfficherMessage(emptySetFault(place));
    return !folios().empty();
}

} // namespace quimbel
