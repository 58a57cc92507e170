#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace quimbel {

class Form;
class JournalBrowser;

/// The window in which the journal is read, searched, copied, printed and saved.
class THTMLJournal : public QWidget {
public:
    THTMLJournal();
    ~THTMLJournal() override;

    /// The page is read again when it is next seen.
    void pageChanged();
    void Afficher();
    void AllerAuDebut();
    void AllerALaFin();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildNavigation(const Form& bar);
    void buildAddress(const Form& bar);
    void buildOptions(const Form& bar);
    void buildCommands(const Form& bar);
    void restoreSettings();
    void saveSettings() const;
    void stayOnTop(bool on);
    void openFindDialog();
    void save();
    void copySelection();
    void print();
    void preview();

    JournalBrowser* browser_;
    QLineEdit* searched_ = nullptr;
    QCheckBox* singleFolder_ = nullptr;
    QCheckBox* openAfterSaving_ = nullptr;
    QCheckBox* withFormatting_ = nullptr;
    QCheckBox* onTop_ = nullptr;
    bool stale_ = true;
};

/// The program's journal window, made when first asked for.
THTMLJournal& journalWindow();
/// Makes `journal()` show itself in that window.
void installJournalWindow();

} // namespace quimbel
