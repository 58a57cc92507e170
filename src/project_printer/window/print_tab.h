#pragma once

#include "core/formats/pdf/pdf_settings.h"
#include "core/output/pdf/active_links.h"
#include "core/widgets/form/form.h"

#include <functional>

class QCheckBox;
class QRadioButton;

namespace quimbel {
class TSaisieNombre;
}

namespace quimbel::tessup {

struct PrintTabHooks {
    std::function<void()> print;
    std::function<void()> writePdf;
};

/// What a PDF run asks of the print tab.
struct PdfChoices {
    bool open = false;
    bool filePerFolio = false;
    bool mail = false;
    bool negativeHeights = false;
    LinkChoices links;
};

/// The printing and PDF groups of the tab "Impression / Génération PDF".
class PrintTab {
public:
    PrintTab(const Form& page, PrintTabHooks hooks);

    /// False, after the field's own warning, when the number of copies is not valid.
    bool copiesValid() const;
    int copies() const;
    bool collated() const;
    QString collatedCaption() const;
    PdfChoices pdfChoices() const;
    /// The advanced properties, with the modes of this run.
    PdfSettings pdfSettings();
    /// Where the properties are kept between runs.
    void storePdfSettings() const;

private:
    void buildPrinting(const Form& group);
    void buildPdf(const Form& group);
    void buildLinks(const Form& group);

    PrintTabHooks hooks_;
    QWidget* page_;
    PdfSettings settings_;
    TSaisieNombre* copies_;
    QCheckBox* collated_;
    QCheckBox* open_;
    QRadioButton* singleFile_;
    QCheckBox* mail_;
    QCheckBox* outlinedTexts_;
    QCheckBox* negativeHeights_;
    QCheckBox* folioReferences_;
    QCheckBox* crossReferences_;
    QCheckBox* folioLists_;
    QRadioButton* titleAtTop_;
};

} // namespace quimbel::tessup
