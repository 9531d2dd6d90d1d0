// The order in which the calculator frees its elements: every scheme frees its own in the
// reverse of their creation order (its members are declared in creation order, so moving
// one declaration breaks this), and a container's sub-scheme goes right before the
// container itself.
#include "runtime/Runtime.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "schemes/CalculatorScheme.h"
#include "widgets/forms/THIMainForm.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace fli::test {
namespace {

using Elements = std::vector<const Element*>;

// "12 THILabel": the place in the creation log and the kind, which a failure prints.
std::string describe(const Element* e, std::size_t place) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*e).name(), nullptr, nullptr, &status);
    std::string text = std::to_string(place) + " " + (status == 0 ? name : typeid(*e).name());
    std::free(name);
    return text;
}

// What each scheme created, in creation order, found in the log of the whole build: a
// sub-scheme's elements start with its visual root (or its boundary element when it has
// none) and run until the next sub-scheme starts. That holds because every scheme
// builds its sub-schemes in its finishing calls, after all of its own elements.
class Schemes {
public:
    explicit Schemes(const Elements& created) {
        std::map<const Element*, const THIMultiElementEx*> startOf;
        for (const Element* e : created) {
            const auto* container = dynamic_cast<const THIMultiElementEx*>(e);
            if (!container) continue;
            for (THIEditMultiEx* boundary : container->instances()) {
                Element* root = boundary->schemeObject()->visualRoot();
                startOf[root ? root : boundary] = container;
            }
        }
        const THIMultiElementEx* owner = nullptr; // the main scheme
        for (const Element* e : created) {
            if (auto it = startOf.find(e); it != startOf.end()) owner = it->second;
            elementsOf_[owner].push_back(e);
        }
    }

    // The main scheme's elements last first, each container's sub-scheme just before it.
    Elements freeingOrder() const {
        Elements order;
        append(nullptr, order);
        return order;
    }

    std::size_t count() const { return elementsOf_.size(); }

private:
    void append(const THIMultiElementEx* owner, Elements& order) const {
        const Elements& own = elementsOf_.at(owner);
        for (auto it = own.rbegin(); it != own.rend(); ++it) {
            const auto* container = dynamic_cast<const THIMultiElementEx*>(*it);
            if (container && elementsOf_.count(container)) append(container, order);
            order.push_back(*it);
        }
    }

    std::map<const THIMultiElementEx*, Elements> elementsOf_;
};

TEST(DestructionOrder, EverySchemeFreesItsElementsInTheReverseOfTheirCreation) {
    Runtime runtime;
    Runtime::ElementLog log;
    runtime.setElementLog(&log);
    auto scheme = std::make_unique<CalculatorScheme>(runtime);
    scheme->run();
    scheme->mainForm().close();

    // Described while they all still exist.
    std::map<const Element*, std::string> names;
    for (std::size_t i = 0; i < log.created.size(); ++i)
        names[log.created[i]] = describe(log.created[i], i + 1);
    const Schemes schemes(log.created);
    // The main scheme, five sub-schemes and the bonus panel's own formatting copy.
    ASSERT_EQ(schemes.count(), 7u);
    std::vector<std::string> expected;
    for (const Element* e : schemes.freeingOrder())
        expected.push_back(names.at(e));

    scheme.reset();
    runtime.setElementLog(nullptr);

    ASSERT_EQ(log.freed.size(), expected.size()) << "every element built is freed once";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto it = names.find(log.freed[i]);
        const std::string freed = it != names.end() ? it->second : "one built after the start";
        EXPECT_EQ(freed, expected[i]) << "freeing step " << i + 1;
    }
}

} // namespace
} // namespace fli::test
