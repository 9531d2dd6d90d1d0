// The boundary element at the edge of a sub-scheme. Seen from the container, its inner
// work links carry the container's work inputs into the sub-scheme; seen from inside,
// its event inputs (boundary outputs) and data outputs (boundary data) lead out to the
// container's event outputs and data points.
#pragma once

#include "runtime/Element.h"

#include <cstddef>
#include <vector>

namespace fli {

class THIMultiElementEx;
class TClassMultiBase;

class THIEditMultiEx : public Element {
public:
    // Its inputs lead out to the container's event outputs, its data outputs to the
    // container's data points, by number (Boundary<Scheme> names them).
    using EventInput = NumberedPoint;
    using DataOutput = NumberedPoint;

    using Element::Element;

    // The container this boundary belongs to; null once it has been cut loose.
    THIMultiElementEx* container() const { return container_; }
    void setContainer(THIMultiElementEx* container) { container_ = container; }
    // The sub-scheme object this is the boundary of; destroying the instance means
    // destroying this object.
    TClassMultiBase* schemeObject() const { return schemeObject_; }
    void setSchemeObject(TClassMultiBase* scheme) { schemeObject_ = scheme; }

    // Inner work links: one per work input of the container, each linked by the
    // sub-scheme to an input inside it.
    void setWorkLinkCount(std::size_t count) { workLinks_.resize(count); }
    std::size_t workLinkCount() const { return workLinks_.size(); }
    // Throws std::out_of_range for an index beyond the count (a wiring mistake).
    EventOutput& workLink(std::size_t index) { return workLinks_.at(index); }
    // The link of work input `index`, or null when there is none.
    const EventOutput* findWorkLink(int index) const;

    // Inner data outputs: data links the sub-scheme fills with what it offers to be read
    // from outside; the container's data outputs read them.
    void setDataOutputCount(std::size_t count) { dataOutputs_.resize(count); }
    std::size_t dataOutputCount() const { return dataOutputs_.size(); }
    DataInput& dataOutput(std::size_t index) { return dataOutputs_.at(index); }

    // Event input i is boundary output i: the value leaves through the container's
    // event output i (dropped when that is unlinked or out of range).
    void onEvent(int output, TData& data) override;
    // Data output j is boundary data j: the container's data point j answers; Break
    // when it is unlinked or out of range.
    void readData(int point, TData& out) override;

private:
    THIMultiElementEx* container_ = nullptr;
    TClassMultiBase* schemeObject_ = nullptr;
    std::vector<EventOutput> workLinks_;
    std::vector<DataInput> dataOutputs_;
};

} // namespace fli
