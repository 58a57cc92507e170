#pragma once

#include "core/editor/dialogs/output/batch/font_changes_page.h"
#include "core/foundation/style/color.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace quimbel {

class EditorHost;
class FolioDocument;

/// The question before the chosen changes are made, `heading` first and a line for each: true
/// when none is chosen, or on Yes.
bool confirmChanges(const QString& heading, const QStringList& lines);
/// "Aperçu": the copy that the changes were made on, from its active folio.
void showChangedCopy(QWidget* parent, const EditorHost& host, const FolioDocument& copy);

/// The time that the document has been edited, beside the box that resets it.
Control<QLabel> addEditingTime(const Form& row, const FolioDocument& document);
/// Lists the objects outside their folio at once: nothing changes.
void addObjectsOutsideList(const Form& group, const QString& name, const FolioDocument& document);

/// The check boxes of a batch dialog: one for each change of the program's list, bound to its
/// chosen flag and captioned as the question names it, and the details that "RAZ" clears with
/// them. The changes that every document offers are laid out alike by the helpers below.
template <typename Change, std::size_t count>
class ChangeBoxes {
public:
    using Caption = QString (*)(Change);

    ChangeBoxes(std::array<bool, count>& chosen, Caption caption)
        : chosen_(chosen), caption_(caption)
    {
    }

    Control<QCheckBox> add(const Form& form, const QString& name, Change change)
    {
        const auto index = std::size_t(change);
        return boxes_.at(index) =
                   form.check(name, caption_(change).replace('&', "&&")).bind(chosen_.at(index));
    }

    QCheckBox* box(Change change) const { return boxes_.at(std::size_t(change)); }

    /// A box of a change's own that "RAZ" clears too.
    void addDetail(QCheckBox* detail) { details_.push_back(detail); }

    /// "RAZ": no change is chosen, and no detail ticked.
    void reset() const
    {
        for (QCheckBox* choice : boxes_)
            choice->setChecked(false);
        for (QCheckBox* detail : details_)
            detail->setChecked(false);
    }

    /// "Taille et orientation": halve, double and turn.
    void addGeometry(const Form& page)
    {
        const Form geometry = page.group(tr("Taille et orientation"));
        add(geometry, "CB1", Change::halve);
        add(geometry, "CB2", Change::enlarge);
        add(geometry, "CB3", Change::turn);
    }

    /// The box that gives every symbol one colour, and that colour beside it.
    void addSymbolColor(const Form& row, const QString& name, TColor& color)
    {
        const auto recolor = add(row, name, Change::symbolColor);
        row.color("ColorPanel1", {}).bind(color).enabledBy(recolor);
    }

    /// "Compteur horaire": the box that resets it, and the time counted.
    Control<QLabel> addTimerReset(const Form& page, const QString& name,
                                  const FolioDocument& document)
    {
        const Form timer = page.group(tr("Compteur horaire")).row();
        add(timer, name, Change::resetTimer);
        return addEditingTime(timer, document);
    }

    /// The fonts page, whose boxes are changes of the list as `ofFont` names them.
    void addFonts(const Form& page, const FolioDocument& document, FontChoices& choices,
                  Change (*ofFont)(FontChange))
    {
        const auto addBox = [this, ofFont](const Form& form, const QString& name,
                                           FontChange change) {
            return add(form, name, ofFont(change));
        };
        addDetail(addFontChanges(page, document, choices, addBox));
    }

    /// "Sur tous les folios": the button that lists the objects outside their folio, and the box
    /// that deletes them.
    void addObjectsOutside(const Form& page, const QString& listName, const FolioDocument& document)
    {
        const Form group = page.group(tr("Sur tous les folios"));
        addObjectsOutsideList(group, listName, document);
        add(group, "CB500", Change::deleteOutside);
    }

private:
    std::array<bool, count>& chosen_;
    Caption caption_;
    std::array<QCheckBox*, count> boxes_{};
    std::vector<QCheckBox*> details_;
};

} // namespace quimbel
