#pragma once

#include "core/model/cable/cable_list.h"
#include "core/model/document/folio_document.h"
#include "core/model/schematic/schematic_header.h"
#include "core/model/schematic/spreadsheet_link.h"
#include "core/model/terminal_strip/strip_list.h"
#include "core/model/wiring/cable_entry.h"
#include "core/model/wiring/folio_reference.h"
#include "core/model/wiring/junction.h"
#include "core/model/wiring/numbering/numbering_style.h"
#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wire_number.h"

namespace quimbel {

/// An electrical schematic: what every document of folios holds, and the wiring.
///
/// A plain value. Its file is in file/, and its operations are in the modules beside it and in
/// model/document.
class TSchema final : public FolioDocument {
public:
    TListFolioZV ListFo;
    TListFBu ListF;        ///< Wires and cable lines.
    TListJon ListJ;        ///< Junctions.
    TListNum ListN;        ///< Wire numbers.
    TListRen ListR;        ///< Folio references.
    TListEnC ListE;        ///< Cable entries.
    TListBor ListB;        ///< Terminal strips.
    TListDefCable ListDCa; ///< Cable definitions.
    TSchDiv0 Dive0;
    TStyleNum StyleNum;
    TFiltre Filtre;
    TLiaisonXLS LiaisonXLS;

    // Out of line: inlined, they would be compiled anew, with all the lists, in every file.
    TSchema();
    TSchema(const TSchema&);
    TSchema(TSchema&&) noexcept;
    TSchema& operator=(const TSchema&);
    TSchema& operator=(TSchema&&) noexcept;
    ~TSchema() override;

    /// The file's name is not compared.
    bool operator==(const TSchema& other) const;

    std::any header() const override;
    void setHeader(const std::any& header) override;
    bool hasHeader(const std::any& header) const override;

    using FolioDocument::folios;
    using FolioDocument::settings;
    TListFolio& folios() override { return ListFo; }
    DocumentHeader& settings() override { return Dive0; }

    std::unique_ptr<FolioDocument> clone() const override;
    std::unique_ptr<FolioBlock> createBlock() const override;
    std::unique_ptr<FolioDocument> readModel(const QString& fileName) const override;
    DocumentWords words() const override;

    /// It also holds a terminal strip.
    bool FolioBornier(int folio) const override;
    void refreshOwnPositions() override;
    void refreshOwnPositionsOn(const TSetFolio& folios) override;
    bool holdsFolioReferences(const AnyFolioList& list) const override { return &list == &ListR; }
    void changeOnFolio(TAvecFolio& object, int folio,
                       const std::function<void(TVisible&)>& change) override;
    TTaille extentOnFolio(const AnyFolioList& list, const TAvecFolio& object,
                          int folio) const override;
    void copyToFolio(AnyFolioList& list, const TAvecFolio& object, const FolioCopy& copy) override;
    std::vector<const AnyFolioList*> listsKeptOnPage() const override;
    QString describeOwnObject(const TAvecFolio& object) const override;
    std::vector<ObjectTexts> ownObjectTexts() const override;
    QString* numberingMethodFile() override { return &StyleNum.FileName; }
    using FolioDocument::numberingMethodFile;

private:
    std::vector<AnyFolioList*> ownLists() override;
};

} // namespace quimbel
