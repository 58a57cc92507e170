#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/folder_options.h"
#include "schematic_editor/dialogs/transfer/transfer_dialog.h"
#include "zarvel_desk.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QUrl>

#include <optional>

namespace quimbel::zarvel {
namespace {

constexpr int answerPatienceMs = 300'000;

/// The benchmark schematic, each symbol with a cabinet view to place, written at first use.
QString cabinetViewsFileOf(const benchmark::State& state)
{
    const QString path = test::scratchPath(QString::number(state.range()) + "-views.kvs");
    if (QFileInfo::exists(path))
        return path;
    TSchema schema = largeSchematic(int(state.range()));
    for (TSymbole& symbol : schema.ListS) {
        symbol.VueArmoire.SymboleArmoire = {"\\Contacteurs", "contacteur"};
        symbol.VueArmoire.Dimension.Taille = "45x80x90";
        symbol.VueArmoire.Localisation.Text = "A1";
    }
    writeSchematic(schema, path);
    return path;
}

/// The cabinet editor beside this program, in a process of its own, since it hands core kinds of
/// its own: the cabinet editor's benchmarks, asked to wait for lists. The list that the transfer
/// would start it with reaches it on its input, and it answers once its equipment-list window
/// shows the list.
class CabinetEditorProcess : public Launcher {
public:
    CabinetEditorProcess() : previous_(installLauncher(this))
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationDirPath() + "/cabinet_benchmarks",
                       {"--gtest_also_run_disabled_tests",
                        "--gtest_filter=ListReceiver.DISABLED_ReceiveLists"});
        ready_ = answer("ready").has_value();
    }

    ~CabinetEditorProcess() override
    {
        installLauncher(previous_);
        process_.closeWriteChannel();
        if (!process_.waitForFinished(answerPatienceMs))
            process_.kill();
    }

    bool ready() const { return ready_; }

    /// Started with the list, when it stands beside this program.
    bool start(const QString& /*program*/, const QStringList& arguments,
               const QString& /*folder*/) override
    {
        return hand(arguments.value(0));
    }

    /// Else the desktop opens the list with the program that it names for such files.
    bool open(const QUrl& address) override { return hand(address.toLocalFile()); }

    /// The entries that its list shows once it has the list; nothing when it does not answer.
    std::optional<int> shownEntries()
    {
        const std::optional<QString> shown = answer("shown");
        bool isNumber = false;
        const int entries = shown ? shown->toInt(&isNumber) : 0;
        return isNumber ? std::optional(entries) : std::nullopt;
    }

private:
    bool hand(const QString& listPath)
    {
        process_.write((listPath + u'\n').toUtf8());
        return process_.waitForBytesWritten(answerPatienceMs);
    }

    /// What follows the first line that starts with that word.
    std::optional<QString> answer(const QString& word)
    {
        const QString start = word + u' ';
        while (process_.canReadLine() || process_.waitForReadyRead(answerPatienceMs)) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed() + u' ';
                if (line.startsWith(start))
                    return line.sliced(start.size()).trimmed();
            }
        }
        return std::nullopt;
    }

    QProcess process_;
    Launcher* previous_;
    bool ready_ = false;
};

/// From Zarvel's command to the cabinet editor's list shown: the transfer dialog made (its list
/// of the symbols to place), its transfer writing the list file and starting the cabinet editor
/// with it, which makes a cabinet for it and fills its equipment-list window.
void transfer_to_cabinet(benchmark::State& state)
{
    OptionDossier.MK_RepLis = test::scratchPath("listes");
    QDir().mkpath(OptionDossier.MK_RepLis);
    CabinetEditorProcess cabinetEditor;
    if (!cabinetEditor.ready()) {
        state.SkipWithError("The cabinet editor did not start");
        return;
    }
    Desk desk;
    desk.load(cabinetViewsFileOf(state));
    int round = 0;
    std::optional<int> shown;
    for (auto _ : state) {
        TDlg164 dialog(desk.window());
        // A list of its own each time, so that no cabinet made earlier takes it.
        dialog.findChild<QLineEdit*>("Edit1")->setText(QString("liste-%1.mkli").arg(++round));
        if (!dialog.transfer()) {
            state.SkipWithError("The transfer wrote no list");
            return;
        }
        shown = cabinetEditor.shownEntries();
        if (!shown) {
            state.SkipWithError("The cabinet editor did not show the list");
            return;
        }
    }
    state.counters["entries"] = shown.value_or(0);
}

BENCHMARK(transfer_to_cabinet)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
} // namespace quimbel::zarvel
