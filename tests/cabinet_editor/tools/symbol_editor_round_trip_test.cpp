/*
 * Lends a symbol of a cabinet to an outside program through a file, then takes it back or gives it
 * up. The pop-up item reaches the installed launcher, which rewrites the lent file at once, so the
 * accept button already finds an edited symbol. The launcher is shared by all windows, so an
 * InstalledEditor must be made before the first loan and live until the last one is settled.
 */
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/text_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QFile>
#include <QPushButton>

namespace quimbel::mokran {

namespace {

/// Stands for the symbol editor: it is there, and each symbol that it is given comes back with
/// its drawing emptied and another name, which the cabinet must not take.
struct EditingLauncher : Launcher {
    // The edit is finished before this returns: the symbol is read from the first argument and
    // written back to the same path.
    bool start(const QString&, const QStringList& arguments, const QString&) override
    {
        TSymbole edited = readSymbolFile(arguments.at(0));
        edited.LCo.clear();
        edited.Champ[1].Text = "autre";
        edited.Positionner({});
        writeSymbolFile(edited, arguments.at(0));
        lent << arguments.at(0);
        return true;
    }

    QStringList lent;
};

/// The symbol editor's program, beside this one, so that the pop-up offers it.
class InstalledEditor {
public:
    InstalledEditor() : path_(suiteProgramPath("Plenor")), made_(!QFile::exists(path_))
    {
        // The program's file is made, and later removed, only if none was there, so a program
        // already built beside this one survives the test.
        if (made_)
            writeFileAtomically(path_, "");
        previous_ = installLauncher(&editor);
    }
    ~InstalledEditor()
    {
        // The former launcher goes back before the member editor is destroyed, so no pointer to a
        // dead object stays installed.
        installLauncher(previous_);
        if (made_)
            QFile::remove(path_);
    }

    EditingLauncher editor;

private:
    QString path_;
    // Declared after path_, because members are initialised in order of declaration and this one's
    // initialiser reads path_.
    bool made_;
    Launcher* previous_ = nullptr;
};

} // namespace

class SymbolEditorRoundTrip : public MokranTest {
protected:
    TChild& openCabinet(const QString& name)
    {
        TArmoire drawn = everyKindCabinet();
        drawn.FileName = test::scratchPath(name);
        return open(std::move(drawn));
    }

    /// Through the pop-up of the modify tool, on the first pin of the first symbol.
    void lendFirstSymbol()
    {
        // The command is skipped if the modify tool is already active, so this can be called twice
        // in one window, as the cancel test does.
        if (window().tool().mode() != TMode::mModifier)
            run(Cmd::Modify);
        test::expectMenu("Editer le symbole ( PN )");
        rightClick(cabinet().ListS[0].Origine);
    }

    // A button that does not exist counts as hidden, so the answer is the same before a first loan
    // and after a loan has ended.
    bool buttonsShown()
    {
        const auto* accept = window().findChild<QPushButton*>("BtnXSYwsOK");
        return accept && accept->isVisible();
    }
};

TEST_F(SymbolEditorRoundTrip, TwoWindowsEachTakeBackTheirOwnSymbolInOneUndoStep)
{
    InstalledEditor installed;
    TChild& first = openCabinet("premiere.mkvu");
    lendFirstSymbol();
    TChild& second = openCabinet("seconde.mkvu");
    lendFirstSymbol();
    photograph("mokran_symbol_handed_over");
    ASSERT_EQ(installed.editor.lent.size(), 2);
    // Both cabinets lend the same symbol, so a shared file would let one window take back the
    // other's.
    EXPECT_NE(installed.editor.lent[0], installed.editor.lent[1]);

    const QString untouched = savedText(second.document());
    for (TChild* window : {&first, &second}) {
        const QString before = savedText(window->document());
        const TSymbole& symbol = window->document().ListS[0];
        const TPoint origin = symbol.Origine;
        window->findChild<QPushButton*>("BtnXSYwsOK")->click();

        // The symbol is fetched again, and its origin was copied as a value, so no comparison
        // relies on a reference taken before the click.
        const TSymbole& accepted = window->document().ListS[0];
        EXPECT_TRUE(accepted.LCo.empty());
        EXPECT_EQ(accepted.Nom(), "KM1");
        EXPECT_EQ(accepted.Origine, origin);
        EXPECT_TRUE(window->history().isModified());
        EXPECT_EQ(window->history().undoCount(), 1);
        // Checked in the first round only: by the second round this same window has accepted its
        // own symbol.
        if (window == &first) {
            EXPECT_EQ(savedText(second.document()), untouched);
        }

        window->MenuEditionAnnuler();
        EXPECT_EQ(savedText(window->document()), before);
    }
}

TEST_F(SymbolEditorRoundTrip, CancelAndEscapeGiveUpAndChangeNothing)
{
    InstalledEditor installed;
    openCabinet("annule.mkvu");
    const QString before = savedText();
    lendFirstSymbol();
    window().findChild<QPushButton*>("BtnXSYwsCa")->click();
    EXPECT_FALSE(buttonsShown());

    lendFirstSymbol();
    ASSERT_TRUE(buttonsShown());
    key(Qt::Key_Escape);
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::mokran
