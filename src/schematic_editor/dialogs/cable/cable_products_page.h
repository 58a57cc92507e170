#pragma once

#include "core/model/cable/cable_definition.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;

namespace quimbel::zarvel {

class TypedTextHistory;

/// The product references of the cable being edited, a copy that the dialog owns.
class CableProductsPage : public QWidget {
public:
    struct Links {
        TDefCable& draft;
        TypedTextHistory& history;
        bool baseInUse = false;        ///< The options use the cable base,
        bool productBaseInUse = false; ///< and the product base.
        bool readNotation = false;
        /// After the list changed; with the notation of the product chosen alone, when asked.
        std::function<void(const QString& notation)> changed;
    };

    explicit CableProductsPage(Links links);

    /// Appends the typed class and code, if both are given.
    void addTyped();
    void showProducts();
    /// The history takes the typed class and code.
    void rememberTyped() const;
    QStringList typedTexts() const;

private:
    void addBaseStatus();
    void addList();
    void select();
    void replace();
    void edit();
    void removeSelected();
    void clear();
    void copy() const;
    void exportList();
    TNewProduitData* selected();

    Links links_;
    QComboBox* class_;
    QComboBox* code_;
    QListWidget* list_;
    QLabel* count_;
};

/// "Base de donnée non utilisée", or the file of the base in use.
QString cableBaseStatus(bool baseInUse);

} // namespace quimbel::zarvel
