/*
 * Builds the journal window around a JournalBrowser and connects it to `journal()` through a
 * JournalView. A change reported while the window is hidden just marks the page stale, and
 * showEvent() reads it when the window appears. One window and one printer are made on first use
 * and destroyed with the application. Settings are restored at the end of construction and written
 * back when the window hides, or by the destructor if it is still visible.
 */
#include "core/widgets/journal/journal_window.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/journal/journal_browser.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocumentFragment>
#include <QWindow>

namespace quimbel {
namespace {

constexpr QSize journalSize(1000, 660);
// The steps multiply the current factor: from 1, a step in asks for 1.05, and a step out from
// there for 0.9975. The two do not cancel exactly, so "Zoom 100 %" sets 1 outright.
constexpr double zoomInStep = 1.05;
constexpr double zoomOutStep = 0.95;

// Null until journalWindow() is first called, and again once the application has gone, so code
// that must not create the window tests it first.
std::unique_ptr<THTMLJournal> theJournalWindow;

/// Apart from the folios' printer, whose paper and orientation it must not change.
QPrinter& journalPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>();
        // A plain static would outlive the application object, which a QPrinter needs; the post
        // routine destroys it in time.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

class WindowedJournal : public JournalView {
    void journalChanged() override
    {
        // A change does not create the window. One made later starts with `stale_` true and so
        // reads the page when first shown.
        if (theJournalWindow)
            theJournalWindow->pageChanged();
    }
    void showJournal() override { journalWindow().Afficher(); }
    void scrollJournalToEnd() override
    {
        if (theJournalWindow)
            theJournalWindow->AllerALaFin();
    }
};

} // namespace

// The order matters: the browser exists before the bars that connect to it, buildNavigation() sets
// `searched_` before the Find shortcut targets it, and restoreSettings() needs the check boxes
// from buildOptions().
THTMLJournal::THTMLJournal() : browser_(new JournalBrowser)
{
    setObjectName("HTMLJournal");
    setWindowTitle(tr("Journal ( %1 )").arg(NomLogiciel()));
    // An open journal must not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    const Form form(this);
    layout()->setContentsMargins(QMargins() + theme::padding);
    const Form top = form.row();
    buildNavigation(top);
    buildAddress(top);
    form.add(browser_, "WB");
    buildOptions(form.row());
    buildCommands(form.row());

    new QShortcut(Qt::Key_Escape, this, this, &QWidget::hide);
    new QShortcut(QKeySequence::Find, this, searched_, qOverload<>(&QWidget::setFocus));
    resize(journalSize);
    restoreSettings();
    browser_->setFocus();
}

THTMLJournal::~THTMLJournal()
{
    // Once this destructor has run, hideEvent() of this class can no longer be reached, so a
    // window destroyed while visible saves here. A hidden one has already saved.
    if (isVisible())
        saveSettings();
}

void THTMLJournal::buildNavigation(const Form& bar)
{
    bar.widget()->layout()->setSpacing(theme::radius);
    const auto back = bar.iconButton("BtnBack", "go-previous", tr("Page précédente"),
                                     [this] { browser_->backward(); });
    const auto next = bar.iconButton("BtnForward", "go-next", tr("Page suivante"),
                                     [this] { browser_->forward(); });
    // Both history buttons start disabled, since there is nowhere to go yet; the browser's signals
    // then switch them.
    connect(browser_, &QTextBrowser::backwardAvailable, back.enabled(false), &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, next.enabled(false), &QWidget::setEnabled);
    bar.iconButton("BtnDebut1", "go-top", tr("Début"), [this] { AllerAuDebut(); });
    bar.iconButton("BtnFin1", "go-bottom", tr("Fin"), [this] { AllerALaFin(); });
    bar.separator();
    bar.iconButton("BtnZoomM", "zoom-out", tr("Zoom -"),
                   [this] { browser_->setZoom(browser_->zoom() * zoomOutStep); });
    bar.iconButton("BtnZoom1", "zoom-original", tr("Zoom 100 %"), [this] { browser_->setZoom(1); });
    bar.iconButton("BtnZoomP", "zoom-in", tr("Zoom +"),
                   [this] { browser_->setZoom(browser_->zoom() * zoomInStep); });
    bar.separator();

    searched_ = bar.text("Edit1", {}, {.width = 24, .anyCharacter = true});
    QPushButton* search =
        bar.button("BitBtn8", tr("Chercher"), [this] { browser_->highlight(searched_->text()); });
    // Return goes through the button's click, so both ways of searching share one handler.
    connect(searched_, &QLineEdit::returnPressed, search, &QPushButton::click);
    bar.iconButton("BitBtn9", "edit-find", tr("Chercher ( dialogue )"),
                   [this] { openFindDialog(); });
}

void THTMLJournal::buildAddress(const Form& bar)
{
    // The source is read at the click, so the button opens whichever page is current then.
    const auto open = [this] { OuvrirNavigateur(browser_->source().toString()); };
    QPushButton* address = bar.button("LabURL", {}, open);
    address->setFlat(true);
    address->setCursor(Qt::PointingHandCursor);
    address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without this, the width of the button's text would limit how narrow the window can get.
    address->setMinimumWidth(1);
    connect(browser_, &QTextBrowser::sourceChanged, address, [address](const QUrl& source) {
        constexpr int addressWidth = 380;
        const QString whole = source.toDisplayString();
        // A single "&" in a button's text marks a shortcut key, so "a&b" is passed as "a&&b".
        // Doubling comes after eliding, so that the measured width is that of the visible text and
        // no pair is cut in two.
        address->setText(address->fontMetrics()
                             .elidedText(whole, Qt::ElideMiddle, addressWidth)
                             .replace("&", "&&"));
        setPlainToolTip(address, whole);
    });
}

void THTMLJournal::buildOptions(const Form& bar)
{
    singleFolder_ = bar.check("CBDUnique", tr("Dans un dossier unique"));
    // Matches save(), which looks at this box only when the single-folder one is checked.
    openAfterSaving_ = bar.check("CBEdit", tr("Editer après")).enabledBy(singleFolder_);
    bar.separator();
    withFormatting_ = bar.check("CBAvecMef", tr("Avec mise en forme"));
    bar.stretch();
    onTop_ = bar.check("CBTjsVis", tr("Tjs visible"))
                 .tip(tr("Fenêtre toujours visible"))
                 .onChange([this] { stayOnTop(onTop_->isChecked()); });
}

void THTMLJournal::buildCommands(const Form& bar)
{
    bar.widget()->layout()->setSpacing(theme::radius);
    bar.button(
           "BitBtn2", tr("&Sauver "), [this] { save(); }, "document-save")
        .tip(tr("Sauver le journal"));
    // This opens the journal's own file, even if the browser has followed a link to another page.
    bar.button(
           "BitBtn6", tr("Editer"), [] { OuvrirFichier(CheminJournal()); }, "internet-services")
        .tip(tr("Ouvrir dans le navigateur"));
    bar.separator();
    // Images appear in the plain text as object replacement characters, which would be pasted as
    // stray symbols; "a", an image and "b" are copied as "ab".
    const auto copyAll = [this] {
        QApplication::clipboard()->setText(
            browser_->toPlainText().remove(QChar::ObjectReplacementCharacter));
    };
    bar.button("BitBtn3", tr("&Copier tout"), copyAll, "edit-copy");
    bar.button("BitBtn4", tr("&Copier sélection"), [this] { copySelection(); });
    bar.separator();
    bar.button(
        "BitBtn1", tr("Imprimer"), [this] { print(); }, "document-print");
    bar.button("BitBtn7", tr("Page"), [this] { QPageSetupDialog(&journalPrinter(), this).exec(); });
    bar.button("BitBtn5", tr("Aperçu"), [this] { preview(); });
    bar.stretch();
    bar.button(
        "Button1", tr("RAZ"), [] { journal().EffacerTout(); }, "edit-clear-history");
    bar.button("BtnF", tr("&Fermer"), [this] { hide(); });
}

void THTMLJournal::restoreSettings()
{
    // The keys and the object name must match those in saveSettings(). With nothing stored, the
    // zoom is 1 and both boxes are checked.
    const DialogState state(objectName());
    browser_->setZoom(state.LireReel("fzoom", 1));
    singleFolder_->setChecked(state.LireBool("cddu", true));
    // If this changes the box, stayOnTop() runs while the window is still hidden, so it sets the
    // flag without showing anything.
    onTop_->setChecked(state.LireBool(onTop_->objectName(), true));
    state.RestaurerPlacementFenetre(this);
}

void THTMLJournal::saveSettings() const
{
    if (!SauvegardeReglagesActive)
        return;
    DialogState state(objectName());
    state.EcrireBool("cddu", singleFolder_->isChecked());
    state.EcrireReel("fzoom", browser_->zoom());
    state.EcrireBool(onTop_->objectName(), onTop_->isChecked());
    state.SauverPlacementFenetre(this);
}

void THTMLJournal::stayOnTop(bool on)
{
    // Changing a window flag hides a visible window, so visibility is read beforehand and the
    // window shown again afterwards.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        Afficher();
}

void THTMLJournal::pageChanged()
{
    // A hidden window puts the reading off, so many changes in a row cost one read at the next
    // showEvent().
    stale_ = !isVisible();
    if (!stale_)
        browser_->showJournalPage();
}

void THTMLJournal::Afficher()
{
    // A modal dialog blocks every window but its own children, and this one may cover it.
    create();
    // windowHandle() is null until the native window exists, hence the create() above.
    const QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog opened from this window is its descendant and must not become its parent too,
    // which would make a cycle. In that case, or with no modal dialog, any earlier transient
    // parent is cleared.
    windowHandle()->setTransientParent(modal && !isAncestorOf(modal) ? modal->windowHandle()
                                                                     : nullptr);
    // Clears the minimized bit alone, so a maximized window stays maximized. show() does nothing
    // for a window already visible, so raise() and activateWindow() bring it forward.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void THTMLJournal::AllerAuDebut()
{
    // Moving the cursor also drops the selection; the scroll bar then goes to the very top, above
    // the first line's margin.
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
}

void THTMLJournal::AllerALaFin()
{
    browser_->moveCursor(QTextCursor::End); // This also finishes the page's layout.
    // The maximum is right only after the layout is finished, so this must follow moveCursor(). A
    // long last line may have scrolled the view sideways, which the next line undoes.
    browser_->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    browser_->horizontalScrollBar()->setValue(0);
}

void THTMLJournal::showEvent(QShowEvent*)
{
    // The flag is cleared as it is read, so hiding and showing an unchanged page does not read it
    // again.
    if (std::exchange(stale_, false))
        browser_->showJournalPage();
}

void THTMLJournal::hideEvent(QHideEvent*)
{
    // Escape, the "Fermer" button and the title bar's close button all end in a hide, so settings
    // are saved here for each.
    saveSettings();
}

void THTMLJournal::openFindDialog()
{
    FormDialog dialog(this, "JournalFind", tr("Chercher"));
    dialog.setCloseOnly();
    const Form form = dialog.form();
    const auto text =
        form.text("Text", tr("Texte"), {.value = searched_->text(), .anyCharacter = true});
    const auto wholeWords = form.check("WholeWords", tr("Mot entier uniquement"));
    const auto matchCase = form.check("MatchCase", tr("Respecter la casse"));
    const auto outcome = form.label({}, Tone::warning).named("Outcome");

    // The caller passes just the direction; the two options are read at each click, so changing
    // them between searches takes effect. A successful search clears the earlier warning.
    const auto find = [=, this](QTextDocument::FindFlags flags) {
        flags.setFlag(QTextDocument::FindWholeWords, wholeWords->isChecked());
        flags.setFlag(QTextDocument::FindCaseSensitively, matchCase->isChecked());
        outcome.set(browser_->findNext(text->text(), flags) ? QString() : tr("Texte introuvable"));
    };
    dialog.addButton("Previous", tr("Précédent"), [=] { find(QTextDocument::FindBackward); });
    dialog.addButton("Next", tr("Suivant"), [=] { find({}); })->setDefault(true);
    dialog.run();
}

void THTMLJournal::save()
{
    const std::optional<QString> path =
        chooseFileToSave(this, {.filter = tr("Format HTML HTM|*.htm"),
                                .folder = DossierMesDocuments(),
                                .fileName = QFileInfo(CheminJournal()).fileName()});
    if (!path)
        return;
    // Unchecked, the journal's page is written as one UTF-8 file, whatever page the browser shows.
    // Otherwise the journal does the saving, and the result is opened only if that succeeded.
    if (!singleFolder_->isChecked())
        writeTextFile(*path, journal().page(), TextEncoding::Utf8);
    else if (journal().SauverDansDossierUnique(*path) && openAfterSaving_->isChecked())
        OuvrirFichier(*path);
}

void THTMLJournal::copySelection()
{
    // With this box checked, nothing reaches the clipboard: the user is sent to the context menu
    // instead.
    if (withFormatting_->isChecked()) {
        AfficherMessage(tr("Pour copier avec la mise en forme, il faut utiliser\rle menu "
                           "contextuel ( Bouton droit dans le Journal )."),
                        MessageKind::Information);
        return;
    }
    QApplication::clipboard()->setText(
        browser_->textCursor().selection().toPlainText().remove(QChar::ObjectReplacementCharacter));
}

void THTMLJournal::print()
{
    // The dialog writes its choices into the shared printer, so they also hold for the preview and
    // the page setup.
    if (QPrintDialog(&journalPrinter(), this).exec() == QDialog::Accepted)
        browser_->print(&journalPrinter());
}

void THTMLJournal::preview()
{
    QPrintPreviewDialog dialog(&journalPrinter(), this);
    // The preview emits this whenever it needs its pages drawn again, for instance after a change
    // of paper.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, browser_, &QTextEdit::print);
    dialog.exec();
}

THTMLJournal& journalWindow()
{
    if (!theJournalWindow) {
        theJournalWindow = std::make_unique<THTMLJournal>();
        // The window must be destroyed while the application still exists, which static
        // destruction would be too late for.
        qAddPostRoutine([] { theJournalWindow.reset(); });
    }
    return *theJournalWindow;
}

void installJournalWindow()
{
    // The journal keeps a pointer to the view, so the view is static.
    static WindowedJournal view;
    journal().installView(&view);
}

} // namespace quimbel
