/*
 * Holds what the list templates need but that depends on no object type: raising errors and
 * stepping round a ring.
 */
#include "core/model/object/object_list.h"

#include "core/foundation/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace quimbel {

void throwBadIndex(int index)
{
    throw Error(tr("Indice de liste hors limites (%1)").arg(index));
}

void throwUnseenChange(const std::type_info& kind, int index, const char* reader)
{
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name is then used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), &std::free);
    throw std::logic_error("Object " + std::to_string(index) + " of a list of " +
                           (name ? name.get() : kind.name()) +
                           " was written through a pointer kept from before the " + reader +
                           " last looked: take it through the edit.");
}

int IndexSuivant(int index, int count)
{
    if (index == count - 1)
        return 0;
    // An index equal to count stands for 0 again: with count 4, 3 gives 0 and 4 gives 1.
    return index == count ? 1 : index + 1;
}

int IndexPrecedent(int index, int count)
{
    return index == 0 ? count - 1 : index - 1;
}

} // namespace quimbel
