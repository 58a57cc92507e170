#pragma once

#include "core/formats/pdf/pdf_settings.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class TSetFolio;
struct PrintStyle;

/// Opens the mail dialog on the files; `chosen` names the archive that holds several.
using SendByMail = std::function<void(const QString& chosen, const QStringList& files,
                                      const QString& description)>;

/// Asks where to write a PDF file of the document.
std::optional<QString> choosePdfFile(QWidget* parent, const EditorHost& host);

/// The page of the print dialog that writes PDF files.
class PdfPage {
public:
    PdfPage(const Form& page, EditorHost& host, SendByMail sendByMail);

    /// Once the controls are as they were last left.
    void loadSettings();
    void storeSettings() const;

    void editProperties();
    void generate(const TSetFolio& folios, PrintStyle style);

private:
    void addLinks(const Form& group);
    void addInformation(const Form& group);
    void reset();
    void updateInformation(bool forceTitle);
    bool hasPasswords();

    EditorHost& host_;
    QWidget* page_;
    SendByMail sendByMail_;
    PdfSettings settings_;

    QRadioButton* singleFile_;
    QCheckBox* open_;
    QCheckBox* mail_;
    QCheckBox* outlinedTexts_;
    QCheckBox* negativeHeights_;
    QCheckBox* folioReferences_;
    QCheckBox* crossReferences_;
    Control<QCheckBox> folioLists_;
    Control<TSaisieNombre> folioColumn_;
    QCheckBox* titleIsFileName_;
    QCheckBox* dated_;
};

} // namespace quimbel
