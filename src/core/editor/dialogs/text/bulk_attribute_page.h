#pragma once

#include "core/model/text/text_base.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class FolioScope;
class FormDialog;

enum class TextKind { Texts, Zones };

/// Changes the visibility or the identifier of many texts, at once and as an undo step of its own.
class BulkAttributePage : public QWidget {
public:
    BulkAttributePage(EditorHost& host, FormDialog& dialog, TextKind kind, Callback changed);

private:
    enum Target { all, byAttribute, byId };
    enum Operation { reveal, hideFramed, setAttribute, setId };

    void addTargets(const Form& group);
    void addOperations(const Form& group);
    QString title() const;
    QString question() const;
    void run();
    void change(TRecordAttributTexte& attribute) const;

    EditorHost& host_;
    TextKind kind_;
    Callback changed_;
    QString targetsCaption_;
    std::array<QRadioButton*, 3> targets_;
    std::array<QRadioButton*, 4> operations_;
    Control<QComboBox> wantedAttribute_, newAttribute_;
    Control<QLineEdit> wantedId_, newId_;
    FolioScope* scope_;
};

} // namespace quimbel
