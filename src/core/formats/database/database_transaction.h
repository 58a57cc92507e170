#pragma once

#include "core/formats/database/database.h"

namespace quimbel {

/// Changes made while it lives are undone, unless it is committed.
class DatabaseTransaction {
public:
    explicit DatabaseTransaction(Database& base) : base_(base) { base_.beginTransaction(); }
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

    ~DatabaseTransaction()
    {
        if (open_) {
            try {
                base_.rollback();
            } catch (...) {
                // The base undoes an unfinished transaction on its own when it is closed.
            }
        }
    }

    void commit()
    {
        base_.commit();
        open_ = false;
    }

private:
    Database& base_;
    bool open_ = true;
};

} // namespace quimbel
