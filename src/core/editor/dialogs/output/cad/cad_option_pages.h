#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"

#include <functional>

namespace quimbel {

/// The pages of the CAD export options, bound to `option`.
/// Quality, factors, colour, pictures and opening the first file; `checkImages` is what the
/// button that checks the pictures does.
void addSettingsPage(const Form& page, TCADOption& option, bool junctionFactor,
                     const std::function<void()>& checkImages);
/// The layer mode and names of one kind of document.
void addLayerPage(const Form& page, TCADDocumentOption& own, const CadOptionForm& form);
void addTextPage(const Form& page, TCADOption& option, const QString& title);
/// What one kind of document includes and groups, with the names and formats of the files.
void addContentPage(const Form& page, TCADOption& option, const QString& title,
                    const CadOptionForm& form);

/// The controls of a kind's inclusions and groupings, for its page's defaults.
struct KindContentControls {
    std::vector<QCheckBox*> inclusions;
    std::vector<QCheckBox*> groupings;
};
KindContentControls addKindContent(const Form& left, const Form& right, TCADDocumentOption& own,
                                   const CadOptionForm& form);

/// The controls of the files' names and formats, for a page's defaults.
struct FileFormatControls {
    Control<RadioGroup> naming;
    Control<RadioGroup> binary;
    Control<QComboBox> version;
};
/// `firstCode` is the code of the first caption.
FileFormatControls addFileFormats(const Form& names, const Form& formats, TCADOption& option,
                                  const QStringList& captions, int firstCode);
void resetKindContent(const KindContentControls& controls);

/// Asks before a page goes back to its defaults.
bool confirmPageReset(const QString& title);

/// Ends the names of the page's controls with `suffix`, so that two pages of two kinds of
/// document can be told apart.
void suffixControlNames(QWidget* page, const QString& suffix);

} // namespace quimbel
