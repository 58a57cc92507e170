#pragma once

#include "core/model/document/reports/report_layout.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quimbel {

class DialogState;
class EditorHost;
class Form;
class LineStyleButton;
class TSaisieNombre;
class TSaisiePolice;

/// What a generator lays on folios by default.
struct ReportLayoutDefaults {
    TNatureObjet nature = TNatureObjet::noNone;
    TTypeNatureFolioGenere kind = TTypeNatureFolioGenere::fgListeFolio;
    QString sample; ///< Shown in the font's sample and the model cell's dialog; names new folios.
    int fontHeight = 400; ///< Of the cells.
    int rowHeight = 5;    ///< In millimetres.
    int defaultRows = 5;  ///< For a number of rows that is imposed.
    /// "Ne rien faire", "Supprimer ces tableaux", "Supprimer ces tableaux et leurs folios", in
    /// `earlierControls()`, in place of the one box that removes the earlier tables.
    bool earlierChoice = false;
    /// "Tronquer les champs à", for the texts of the product base.
    bool truncation = false;
    /// "Garder les liens XLS": links to workbooks stay as stored on the document.
    bool spreadsheetLinks = false;
    /// How the questions about a deleted visible folio name this panel's page, its placement and
    /// what new folios copy of the visible one.
    QString placementPage = QStringLiteral("Avancé");
    QString placementLabel = QStringLiteral("Position du tableau");
    QString copiedParts = QStringLiteral("En copiant : Cartouche et/ou Cadre repère et/ou Mise en "
                                         "page et/ou Les symboles d'arrière-plan");
    /// The captions of the imposed numbers of rows, which each generator words its own way.
    QString maximumRows = QStringLiteral("Imposée (maximum)");
    QString strictRows = QStringLiteral("Imposée (stricte)");
    /// The button of the new folios' parameters: its name and its caption.
    QString newFolioButton = QStringLiteral("Button4");
    QString newFolioCaption = QStringLiteral("Paramètre...");
    bool titlesBelow = false;    ///< "Titre en bas" ticked at first.
    bool onVisibleFolio = false; ///< Chosen at first: the visible folio, else new folios.
    bool atOrigin = false;       ///< Chosen at first: at the origin, else the folio's centre.
};

/// The "Avancé" page that every generator shares: the font and the lines of its tables, the folio
/// they go on, their position, their number of rows, the model cell and the earlier tables.
///
/// Its named controls come back with the dialog's remembered state; `load` and `save` keep the
/// rest, in the dialog's state or in a settings file.
class ReportLayoutPanel : public QWidget {
    Q_OBJECT

public:
    ReportLayoutPanel(EditorHost& host, const ReportLayoutDefaults& defaults);
    /// The column titles and the row height, which a dialog places beside its columns.
    QWidget* titleControls() const { return titleControls_; }
    QCheckBox* titles() const { return titles_; }
    /// The count of earlier tables and what becomes of them; with `earlierChoice` only.
    QWidget* earlierControls() const { return earlierControls_; }

    /// With "Supprimer ces tableaux et leurs folios", asks before anything changes. `scope` is the
    /// caption of the folios whose objects the report lists, and `visibleOnly` whether that is
    /// the visible folio alone. False, having told why, when the generation must not go on.
    bool confirmEarlier(bool visibleOnly, const QString& scope) const;
    /// The journal's text of a question that was answered Yes, if any.
    const QString& acceptedWarning() const { return acceptedWarning_; }

    /// In characters; 0 keeps the texts whole.
    int truncation() const;
    bool keepLinks() const;

    ReportLayoutSettings settings() const;
    bool onVisibleFolio() const;
    /// "Sur le folio visible ( ... )" or "Sur un ou plusieurs nouveaux folios".
    QString destination() const;
    /// The folio that the generation shows first: the visible one, or the first new one.
    int firstGeneratedFolio() const;

    /// The font, the lines and the model cell; `withNewFolios` also reads their options.
    void load(const DialogState& state, bool withNewFolios);
    void save(DialogState& state) const;

signals:
    void changed();

private:
    void addTitleControls(const Form& line);
    void addLooks(const Form& page);
    void addDestination(const Form& page);
    void addRows(const Form& page);
    void addCell(const Form& page);
    void addEarlierChoice();
    void addTexts(const Form& page);
    int earlierCount() const;
    EarlierTables earlierTables() const;
    bool confirmVisibleFolio(const TSetFolio& deleted) const;
    void editNewFolios();
    void editModelCell();
    /// A new folio is always made like the visible one and named after the report.
    void imposeNewFolioOptions();

    EditorHost& host_;
    ReportLayoutDefaults defaults_;
    TTraitStyle outer_;
    TTraitStyle inner_;
    TCase modelCell_;
    TOptionNouveauFolio newFolios_;

    TSaisiePolice* font_;
    LineStyleButton* outerButton_;
    LineStyleButton* innerButton_;
    QRadioButton* visible_;
    QRadioButton* newFolio_;
    QRadioButton* atOrigin_;
    QRadioButton* automaticRows_;
    QRadioButton* maximumRows_;
    QRadioButton* strictRows_;
    TSaisieNombre* rowCount_;
    TSaisieNombre* rowHeight_;
    QWidget* titleControls_;
    QCheckBox* titles_;
    QCheckBox* titlesBelow_;
    QCheckBox* presetCell_;
    QCheckBox* removeEarlier_ = nullptr;
    QWidget* earlierControls_ = nullptr;
    QRadioButton* keepEarlier_ = nullptr;
    QRadioButton* removeTables_ = nullptr;
    QRadioButton* removeFolios_ = nullptr;
    QCheckBox* truncate_ = nullptr;
    TSaisieNombre* truncation_ = nullptr;
    QCheckBox* keepLinks_ = nullptr;
    mutable QString acceptedWarning_;
};

} // namespace quimbel
