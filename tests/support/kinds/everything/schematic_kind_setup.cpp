#include "core/output/cabinet/cabinet_kind.h"
#include "core/output/schematic/schematic_kind.h"

#include <gtest/gtest.h>

namespace {

/// A program hands core its kinds of document at start; these tests paint and export schematics
/// and cabinets without one.
class SchematicKindSetup : public testing::Environment {
public:
    void SetUp() override
    {
        quimbel::registerSchematicKind();
        quimbel::registerCabinetKind();
    }
};

[[maybe_unused]] testing::Environment* const setup =
    testing::AddGlobalTestEnvironment(new SchematicKindSetup);

} // namespace
