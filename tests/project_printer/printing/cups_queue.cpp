/*
 * Runs a private CUPS server as a child process with one cups-pdf queue, so that tests can print
 * for real and read the result. The constructor writes the configuration, starts the server, waits
 * for its port, adds the queue and then points CUPS_SERVER at it; a start or queue step that fails
 * leaves its reason in failure_ and ends the setup. Jobs can be read at two stages: the spooled
 * data as the program sent it, and the PDF files the driver wrote. Nearly all files live in a
 * temporary folder; the driver's settings file lies outside it.
 */
#include "cups_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace quimbel::test {
namespace {

constexpr int startTimeoutMs = 20000;
/// A job goes through three filters and a PostScript interpreter.
constexpr int jobTimeoutMs = 60000;
// Also the longest that one connection attempt in answers() may take.
constexpr int pollMs = 100;
const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
/// The driver reads its settings from here alone, in a file named for the device.
const QString driverFolder = "/etc/cups/";

// Port 0 lets the system pick a free port. The probe closes on return, which leaves the port for
// cupsd to listen on; a failed listen gives 0.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// Without a byte-order mark, which the server does not read.
void writePlain(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

// Only opens a TCP connection: true means that something listens there, not that a request would
// succeed.
bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(pollMs);
}

} // namespace

// Members are initialised in the order the class declares them, so queue_ must stay declared
// before driverSettings_, which is built from it. The process id keeps the queues of test programs
// running side by side apart.
CupsPdfQueue::CupsPdfQueue()
    : queue_(QString("QuimbelTest%1").arg(QCoreApplication::applicationPid())),
      driverSettings_(driverFolder + "cups-pdf-" + queue_ + ".conf"), port_(freePort())
{
    if (!folder_.isValid()) {
        failure_ = "no temporary folder";
        return;
    }
    writeConfiguration();
    const QString root = folder_.path();
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. Without it the server would detach, and QProcess could
    // neither watch nor end it.
    server_.start("cupsd", {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!server_.waitForStarted()) {
        failure_ = "cupsd: " + server_.errorString();
        return;
    }
    QDeadlineTimer deadline(startTimeoutMs);
    // Ends on an answer, after the 20 seconds, or as soon as cupsd has exited, which saves the
    // full wait when it refuses its configuration.
    while (!answers(port_) && !deadline.hasExpired() && server_.state() == QProcess::Running)
        QThread::msleep(pollMs);
    if (!answers(port_)) {
        failure_ = "cupsd does not answer: " + QString::fromLocal8Bit(server_.readAll());
        return;
    }
    // After -p, -E enables the queue and lets it accept jobs; placed before -p it would ask for
    // encryption instead. The second call makes the queue the default, and CUPS_SERVER is set only
    // when both have worked.
    if (run("lpadmin",
            {"-h", server(), "-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P", ppd}) &&
        run("lpadmin", {"-h", server(), "-d", queue_}))
        qputenv("CUPS_SERVER", server().toUtf8());
}

CupsPdfQueue::~CupsPdfQueue()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        // Waits up to Qt's default of 30 seconds before killing; the wait after it collects the
        // ended process.
        if (!server_.waitForFinished())
            server_.kill();
        server_.waitForFinished();
    }
    QFile::remove(driverSettings_);
}

QString CupsPdfQueue::server() const
{
    return "127.0.0.1:" + QString::number(port_);
}

void CupsPdfQueue::writeConfiguration()
{
    const QString root = folder_.path();
    for (const char* sub : {"spool", "tmp", "cache", "state", "out", "log", "pdf-spool"})
        QDir(root).mkpath(sub);
    // The filters run as another user, who must reach the spool and write the scratch folders.
    QFile(root).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                               QFileDevice::ExeOther | QFileDevice::ReadGroup |
                               QFileDevice::ExeGroup);
    // Qt's permission flags are hexadecimal digits, not an octal mode: 0x7777 grants reading,
    // writing and entering to everyone.
    for (const char* open : {"tmp", "out", "pdf-spool"})
        QFile(root + '/' + QString(open)).setPermissions(QFileDevice::Permissions(0x7777));

    // PreserveJobFiles keeps each job's data in the spool after printing, and received() relies on
    // it. The open locations let lpadmin add the queue without a password.
    writePlain(root + "/cupsd.conf",
               "Listen 127.0.0.1:" + QString::number(port_) +
                   "\nServerName 127.0.0.1\nWebInterface No\nBrowsing Off\n"
                   "DefaultAuthType None\nLogLevel warn\n"
                   "PreserveJobFiles Yes\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                   "</Policy>\n");
    writePlain(root + "/cups-files.conf",
               "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                   "/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nAccessLog " +
                   root + "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root +
                   "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                   "Sandboxing Relaxed\n");
    // Label 1 puts job_ and the job's number before each file name, which waitForFiles() sorts by.
    // Out and AnonDirName are the same folder, so the output lands there whichever user the job is
    // put down to.
    writePlain(driverSettings_, "Out " + root + "/out\nAnonDirName " + root + "/out\nSpool " +
                                    root + "/pdf-spool\nLabel 1\nTitlePref 1\n");
}

bool CupsPdfQueue::run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // A program that cannot be started ends up here too, since waitForFinished() then returns
    // false.
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        failure_ =
            program + ": " + tool.errorString() + ' ' + QString::fromLocal8Bit(tool.readAll());
        return false;
    }
    return true;
}

QStringList CupsPdfQueue::waitForFiles(int count) const
{
    const QDir out(folder_.path() + "/out");
    QDeadlineTimer deadline(jobTimeoutMs);
    QStringList files;
    while (!deadline.hasExpired()) {
        files = out.entryList({"*.pdf"}, QDir::Files);
        if (files.size() >= count)
            break;
        QThread::msleep(pollMs);
    }
    // A file shows as soon as the interpreter opens it.
    QThread::msleep(pollMs * 5);
    // Listed again, as more files may have come during the pause. After a timeout this returns
    // what there is, so callers check the count.
    files = out.entryList({"*.pdf"}, QDir::Files);
    // job_12-Title.pdf gives 12. Compared as numbers, job 10 follows job 9, which sorting by name
    // would reverse; a name without the tag gives 0 and comes first.
    const auto job = [](const QString& file) {
        return QRegularExpression("^job_(\\d+)-").match(file).captured(1).toInt();
    };
    std::ranges::sort(files, {}, job);
    for (QString& file : files)
        file = out.filePath(file);
    return files;
}

QStringList CupsPdfQueue::received() const
{
    const QDir spool(folder_.path() + "/spool");
    // CUPS names the first document of job 7 d00007-001; the padded number makes the order of
    // names the order of jobs.
    QStringList files = spool.entryList({"d*-001"}, QDir::Files, QDir::Name);
    for (QString& file : files)
        file = spool.filePath(file);
    return files;
}

// Clears both stages, so that the next test counts from zero.
void CupsPdfQueue::removeFiles() const
{
    const QDir out(folder_.path() + "/out");
    for (const QString& file : out.entryList({"*.pdf"}, QDir::Files))
        QFile::remove(out.filePath(file));
    const QDir spool(folder_.path() + "/spool");
    for (const QString& file : spool.entryList({"d*-001"}, QDir::Files))
        QFile::remove(spool.filePath(file));
}

} // namespace quimbel::test
