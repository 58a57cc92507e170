#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace quimbel {

/// Marks a program as running for this user, for as long as it lives, and receives what later
/// starts of it, or other programs of the suite, hand over. Letter case of the name is ignored.
class SingleInstance {
public:
    using Receiver = std::function<void(const QStringList& arguments)>;

    explicit SingleInstance(const QString& program);
    ~SingleInstance();

    /// False when the program already runs: call handOverTo() and end.
    bool isFirst() const { return first_; }
    /// Called from the event loop. What arrived earlier is delivered at once.
    void setReceiver(Receiver receiver);

private:
    void receive(QLocalSocket& socket);

    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    Receiver receiver_;
    QList<QStringList> waiting_;
    bool first_ = true;
};

/// Sends arguments to the running instance; paths must be absolute. False when none answers.
bool handOverTo(const QString& program, const QStringList& arguments);

/// Whether that program runs; with `warn`, the user is told when it does.
bool ProgrammeDejaOuvert(const QString& program, bool warn);

} // namespace quimbel
