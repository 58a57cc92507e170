/*
 * Keeps one running copy of a program per user and computer, and passes the arguments of later
 * starts to it. A lock file decides who is first; its holder then listens on a local socket, whose
 * name both sides derive from the program's name. handOverTo() connects and writes a list of
 * strings, which receive() decodes once the sender has disconnected. Lists that arrive before
 * setReceiver() wait in order.
 */
#include "core/foundation/desktop/single_instance.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <utility>

namespace quimbel {
namespace {

constexpr int handOverPatienceMs = 3000;
constexpr int connectionStepMs = 50;

/// The folder is per user, but a home may be shared between computers.
QString instancePath(const QString& program)
{
    return DossierTemporaire() + program.toLower() + u'@' + QSysInfo::machineHostName();
}

// A socket's path has a small limit set by the system, so a long one is replaced by a digest. A
// path of 84 bytes is kept, as 84 + 16 is 100; one of 85 is not. The result must depend on the
// program's name alone, or the two sides would not meet.
QString socketName(const QString& program)
{
    constexpr int longestSocketPath = 100;
    constexpr int roomForQtsTemporaryName = 16;
    const QString path = instancePath(program) + ".socket";
    if (path.toLocal8Bit().size() + roomForQtsTemporaryName <= longestSocketPath)
        return path;
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
    return "quimbel-" + digest.toHex().left(16);
}

bool connectToInstance(QLocalSocket& socket, const QString& program)
{
    socket.connectToServer(socketName(program));
    return socket.waitForConnected(connectionStepMs);
}

} // namespace

SingleInstance::SingleInstance(const QString& program)
    : lock_(std::make_unique<QLockFile>(instancePath(program) + ".lock"))
{
    lock_->setStaleLockTime(0); // Stale only once its process has gone.
    if (!lock_->tryLock()) {
        // A folder in which no lock can be made must not keep the program from starting.
        first_ = lock_->error() != QLockFile::LockFailedError;
        return;
    }

    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A crashed instance leaves its socket file behind, which would make listen() fail. Removing
    // it is right only because the lock is held by now; before that it could cut off a running
    // instance.
    QLocalServer::removeServer(socketName(program));
    server_->listen(socketName(program));
    // Waiting for the disconnection means that the whole message has arrived. The queued call lets
    // the socket finish its signal before it is read and marked for deletion.
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            QObject::connect(
                socket, &QLocalSocket::disconnected, server_.get(),
                [this, socket] { receive(*socket); }, Qt::QueuedConnection);
    });
}

// Defined here because the header only declares the Qt classes that the pointers must delete.
SingleInstance::~SingleInstance() = default;

// The waiting list is emptied before the first call, so nothing is delivered twice if the receiver
// itself causes another delivery.
void SingleInstance::setReceiver(Receiver receiver)
{
    receiver_ = std::move(receiver);
    for (const QStringList& arguments : std::exchange(waiting_, {}))
        receiver_(arguments);
}

void SingleInstance::receive(QLocalSocket& socket)
{
    QDataStream stream(socket.readAll());
    socket.deleteLater();
    QStringList arguments;
    stream >> arguments;
    if (stream.status() != QDataStream::Ok)
        return; // Only a look at whether we run.
    if (receiver_)
        receiver_(arguments);
    else
        waiting_ << arguments;
}

bool handOverTo(const QString& program, const QStringList& arguments)
{
    // An instance that is only just starting has its lock a moment before it listens.
    QLocalSocket socket;
    const QDeadlineTimer deadline(handOverPatienceMs);
    // Tries again every 50 ms for about 3 seconds, but gives up at once when there is no lock
    // file, since then nobody is starting.
    while (!connectToInstance(socket, program)) {
        if (deadline.hasExpired() || !QFile::exists(instancePath(program) + ".lock"))
            return false;
        QThread::msleep(connectionStepMs);
    }
    QDataStream stream(&socket);
    stream << arguments;
    // True means that the bytes were written, not that the other program has acted on them.
    return socket.waitForBytesWritten(handOverPatienceMs);
}

// Connects once and leaves without sending, which receive() discards as an incomplete message.
bool ProgrammeDejaOuvert(const QString& program, bool warn)
{
    if (QLocalSocket socket; !connectToInstance(socket, program))
        return false;
    if (warn) {
        AfficherMessage(tr("%1: Ce programme est déjà en cours d'éxécution.\r"
                           "Utilisez la barre des taches de Windows pour basculer.")
                            .arg(program),
                        MessageKind::Information);
    }
    return true;
}

} // namespace quimbel
