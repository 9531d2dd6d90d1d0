// The sub-scheme container: holds the instances of one sub-scheme class, carries the
// owner scheme's events and data reads across their boundary both ways, and destroys
// them again.
//
// Event input i is work input i: it fires inner work link i of the current instance.
// Event output i and data point j are what the sub-scheme's boundary outputs and
// boundary data lead to. Data output k reads the current instance's inner data k: what
// the sub-scheme offers to be read from outside. Everything runs at once on the caller's
// stack.
//
// The owner scheme uses Container<Scheme>, which sizes and names all three from the
// sub-scheme; this untyped core counts in plain indexes.
#pragma once

#include "TClassMultiBase.h"

#include "runtime/Element.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fli {

class THIEditMultiEx;

class THIMultiElementEx : public Element {
public:
    // Its work inputs and the inner data it offers, by number (Container<Scheme> names them).
    using EventInput = NumberedPoint;
    using DataOutput = NumberedPoint;

    // Builds one instance of a sub-scheme, which the container then owns; null when it
    // builds none.
    using CreationCallback = std::function<std::unique_ptr<TClassMultiBase>(
        THIMultiElementEx& container, Element* parentControl)>;

    // `parentControl` is the window or panel element every instance's visual root is
    // placed in; null for a container of non-visual sub-schemes only.
    THIMultiElementEx(Runtime& runtime, Element* parentControl);
    // Deletes the instances, last built first.
    ~THIMultiElementEx() override;

    // Settings, set by the owner scheme right after construction.
    // 0: one instance is built as soon as the creation callback is set.
    std::uint8_t creationMode = 0;

    Element* parentControl() const { return parentControl_; }

    void setWorkInputCount(std::size_t count) { workInputs_ = count; }
    std::size_t workInputCount() const { return workInputs_; }

    void setEventOutputCount(std::size_t count) { eventOutputs_.resize(count); }
    std::size_t eventOutputCount() const { return eventOutputs_.size(); }
    // Throws std::out_of_range for an index beyond the count (a wiring mistake).
    EventOutput& eventOutput(std::size_t index) { return eventOutputs_.at(index); }

    void setDataPointCount(std::size_t count) { dataPoints_.resize(count); }
    std::size_t dataPointCount() const { return dataPoints_.size(); }
    DataInput& dataPoint(std::size_t index) { return dataPoints_.at(index); }

    // Stores the callback; in creation mode 0 builds the instance at once. Throws
    // std::logic_error for an instance whose boundary element does not lead back to it
    // and to this container (a wiring mistake).
    void setCreationCallback(CreationCallback callback);

    // Instances are known by their boundary elements.
    THIEditMultiEx* currentInstance() const { return current_; }
    // In the order they were built.
    std::vector<THIEditMultiEx*> instances() const;

    // Destroys the instance of `boundary`. Refused with the box "Self destruction is not
    // allowed !!!" while an event or data read is passing out through it; false then, and
    // false for a boundary that is not one of this container's instances.
    bool deleteInstance(THIEditMultiEx* boundary);

    // The boundary elements an event or data read is passing out through now,
    // innermost last.
    const std::vector<THIEditMultiEx*>& activeChain() const { return activeChain_; }
    bool isPassingOut(const THIEditMultiEx* boundary) const;

    // Work input i; one without an inner work link does nothing. Throws
    // std::out_of_range for an index beyond the work inputs (a wiring mistake).
    void onEvent(int input, TData& data) override;
    // Inner data k of the current instance; Break without one, or beyond its inner data.
    void readData(int output, TData& out) override;

private:
    friend class THIEditMultiEx;
    // One crossing out through a boundary: the boundary stays on the active chain for
    // the guard's life, also when the crossing ends by an exception.
    class Crossing {
    public:
        explicit Crossing(THIEditMultiEx& boundary);
        ~Crossing();
        Crossing(const Crossing&) = delete;
        Crossing& operator=(const Crossing&) = delete;

    private:
        THIEditMultiEx& boundary_;
    };
    void fireOutput(int output, TData& data) const;
    void readPoint(int point, TData& out) const;

    // Builds one instance with the start-up handlers held back while it is built, and
    // run at once when the program was already running. Null when the callback built none.
    std::unique_ptr<TClassMultiBase> build();
    void refuseDeletion();

    THIEditMultiEx* current_ = nullptr;
    CreationCallback callback_;
    std::vector<std::unique_ptr<TClassMultiBase>> instances_;
    Element* parentControl_;
    std::vector<THIEditMultiEx*> activeChain_;
    std::size_t workInputs_ = 0;
    std::vector<EventOutput> eventOutputs_;
    std::vector<DataInput> dataPoints_;
};

} // namespace fli
