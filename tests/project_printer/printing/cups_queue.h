#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace quimbel::test {

/// A print server of our own on the loopback, with one queue that writes each job as a PDF file
/// into a folder of the test. The programs reach it through CUPS_SERVER, which is set here and
/// must be before the first printer is made. Needs Debian's cups and printer-driver-cups-pdf, and
/// the rights to run a print server.
class CupsPdfQueue {
public:
    CupsPdfQueue();
    ~CupsPdfQueue();
    CupsPdfQueue(const CupsPdfQueue&) = delete;
    CupsPdfQueue& operator=(const CupsPdfQueue&) = delete;

    /// Empty when the server runs with its queue; else what went wrong.
    QString failure() const { return failure_; }
    QString name() const { return queue_; }
    QString server() const;

    /// Waits until that many files were written, or for a minute; in the order of the jobs.
    QStringList waitForFiles(int count) const;
    void removeFiles() const;
    /// What the program sent for each job, before the queue laid it on its paper.
    QStringList received() const;

private:
    void writeConfiguration();
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir folder_;
    QString queue_;
    QString driverSettings_;
    int port_ = 0;
    QProcess server_;
    QString failure_;
};

} // namespace quimbel::test
