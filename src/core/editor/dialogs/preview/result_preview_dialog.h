#pragma once

#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/form_dialog.h"

class QSplitter;

namespace quimbel {

class EditorHost;
class FolioDocument;
class FolioPreview;
class JournalBrowser;
class JournalSummary;
class PreviewNotices;

struct TParamApercuSchema173 {
    QString Caption = tr("Aperçu après génération");
    QString PanApTitre = tr("Aperçu");
    QStringList PanApNV; ///< Two notices under that title, shown when they have lines.
    QStringList PanApAV;
    QString LabI5; ///< What the operation has counted.
    QString LabI0 = tr("Erreurs & Avertissement lors de la génération");
    QString LabT2 = tr("Après génération");
    /// Under the count of fatal errors: what they prevent.
    QString fatalConsequence = tr("La génération est donc impossible");
    bool maximized = true;
};

/// "Aperçu complet du schéma après modification".
QString modificationPreviewTitle(const FolioDocument& document);
/// The wording for a change, as opposed to a generation.
TParamApercuSchema173 modificationPreview(const FolioDocument& document, const QString& LabI5);
/// "Aperçu complet du schéma après génération".
TParamApercuSchema173 generationPreview(const FolioDocument& document, const QString& LabI5);

/// Shows the copy on which an operation was tried, beside what it wrote in the journal:
///
///     TDlg173(this, host, *copy, host.activeFolio(), modificationPreview(*copy, count)).exec();
class TDlg173 : public FormDialog {
public:
    /// The copy must outlive the window.
    TDlg173(QWidget* parent, const EditorHost& host, const FolioDocument& copy, int FolioVisible,
            const TParamApercuSchema173& texts);

    /// For a window that stays open while the copy and the journal change.
    void ActualiserApercu();
    void ActualiserInformationUtilisateur();

private:
    void addNavigation(const Form& row);
    void addResult(const Form& group, const TParamApercuSchema173& texts);
    void addJournal(const Form& column);
    void addPicture(QWidget* area);

    void showFolio(int folio);
    void FolioSuivantPrecedent(bool next);
    void chooseFolio();
    void showMenu();
    void saveCopy();
    void saveState(DialogState& state) override;

    const EditorHost& host_;
    const FolioDocument& copy_;
    QString stage_; ///< Goes into the name proposed for the copy.
    QString fatalConsequence_;

    QSplitter* splitter_;
    QComboBox* folios_;
    JournalSummary* summary_;
    JournalBrowser* journal_;
    FolioPreview* preview_;
    PreviewNotices* notices_;
};

} // namespace quimbel
