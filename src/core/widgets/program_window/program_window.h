#pragma once

#include "core/widgets/form/form.h"

#include <QWidget>

#include <functional>

namespace quimbel {

/// What the button row of a small program does beyond the journal, help and closing. An empty
/// action leaves its button disabled.
struct ProgramWindowActions {
    std::function<void()> about;
    std::function<void()> options;
    std::function<void()> video;
};

/// The window of the suite's small programs: the program's own controls above one button row,
/// "Journal", "Aide", "A propos", "Options", "Vidéo", "Fermer", and a placement that comes back
/// as the user left it. Closing the window ends the program.
class ProgramWindow : public QWidget {
public:
    /// `name` is the window's objectName, the section under which its placement is kept.
    explicit ProgramWindow(const QString& name, ProgramWindowActions actions = {},
                           QWidget* parent = nullptr);
    ~ProgramWindow() override;

    /// Where the program lays out its own controls.
    Form content() const { return Form(content_); }
    /// The program's own buttons, placed before the standard ones.
    Form buttons() const { return Form(ownButtons_); }
    void setActions(ProgramWindowActions actions);
    /// The help page that "Aide" opens; empty is the program's table of contents.
    void setHelpTopic(const QString& topic) { helpTopic_ = topic; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildButtonRow(QWidget* row);
    void savePlacement() const;

    QWidget* content_;
    QWidget* ownButtons_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* options_ = nullptr;
    QPushButton* video_ = nullptr;
    ProgramWindowActions actions_;
    QString helpTopic_;
    bool placed_ = false;
};

} // namespace quimbel
