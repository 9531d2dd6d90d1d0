#include "THIMultiElementEx.h"

#include "TClassMultiBase.h"
#include "THIEditMultiEx.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace fli {

THIMultiElementEx::THIMultiElementEx(Runtime& runtime, Element* parentControl)
    : Element(runtime), parentControl_(parentControl) {}

THIMultiElementEx::~THIMultiElementEx() {
    while (!instances_.empty()) {
        THIEditMultiEx* last = &instances_.back()->boundaryElement();
        if (deleteInstance(last)) continue;
        // Refused: an event is passing out through it, so its code is still running
        // further up the stack and it cannot be freed. Cut it loose instead, so that its
        // way out ends here rather than in a container that no longer exists; it is let
        // go unfreed, as nothing can tell when that code has finished.
        last->setContainer(nullptr);
        static_cast<void>(instances_.back().release());
        instances_.pop_back();
        if (current_ == last) current_ = nullptr;
    }
}

std::vector<THIEditMultiEx*> THIMultiElementEx::instances() const {
    std::vector<THIEditMultiEx*> boundaries;
    boundaries.reserve(instances_.size());
    for (const auto& scheme : instances_)
        boundaries.push_back(&scheme->boundaryElement());
    return boundaries;
}

void THIMultiElementEx::setCreationCallback(CreationCallback callback) {
    callback_ = std::move(callback);
    if (creationMode != 0 || !callback_) return;
    if (std::unique_ptr<TClassMultiBase> scheme = build()) {
        current_ = &scheme->boundaryElement();
        instances_.push_back(std::move(scheme));
    }
}

std::unique_ptr<TClassMultiBase> THIMultiElementEx::build() {
    Runtime& rt = runtime();
    // A window built while the program runs gets its start-up at once; one built before
    // waits for the main window's run step with the others.
    const bool wasRunning = rt.startupComplete();
    rt.setStartupComplete(false);
    std::unique_ptr<TClassMultiBase> scheme;
    try {
        scheme = callback_(*this, parentControl_);
    } catch (...) {
        rt.setStartupComplete(wasRunning);
        throw;
    }
    if (scheme) {
        const THIEditMultiEx& boundary = scheme->boundaryElement();
        if (boundary.schemeObject() != scheme.get() || boundary.container() != this) {
            rt.setStartupComplete(wasRunning);
            throw std::logic_error("sub-scheme whose boundary element does not lead back to it");
        }
    }
    if (wasRunning) rt.runStartupHandlers();
    return scheme;
}

bool THIMultiElementEx::deleteInstance(THIEditMultiEx* boundary) {
    auto it = std::find_if(instances_.begin(), instances_.end(), [boundary](const auto& scheme) {
        return &scheme->boundaryElement() == boundary;
    });
    if (it == instances_.end()) return false;
    if (isPassingOut(boundary)) {
        refuseDeletion();
        return false;
    }
    if (current_ == boundary) current_ = nullptr;
    // Out of the list first, then freed with every element of the instance.
    const std::unique_ptr<TClassMultiBase> scheme = std::move(*it);
    instances_.erase(it);
    return true;
}

void THIMultiElementEx::refuseDeletion() {
    runtime().messageBox(runtime().mainWindow(), Cp1251Text("String-Debug"),
                         Cp1251Text("Self destruction is not allowed !!!"));
}

bool THIMultiElementEx::isPassingOut(const THIEditMultiEx* boundary) const {
    return std::find(activeChain_.begin(), activeChain_.end(), boundary) != activeChain_.end();
}

THIMultiElementEx::Crossing::Crossing(THIEditMultiEx& boundary) : boundary_(boundary) {
    boundary_.container()->activeChain_.push_back(&boundary_);
}

THIMultiElementEx::Crossing::~Crossing() {
    // Looked up again: a container destroyed during the crossing has cut the boundary
    // loose. Crossings nest, so the boundary is normally on top; search from the top.
    THIMultiElementEx* c = boundary_.container();
    if (!c) return;
    auto& chain = c->activeChain_;
    auto it = std::find(chain.rbegin(), chain.rend(), &boundary_);
    if (it != chain.rend()) chain.erase(std::next(it).base());
}

void THIMultiElementEx::fireOutput(int output, TData& data) const {
    if (output < 0 || std::size_t(output) >= eventOutputs_.size()) return;
    eventOutputs_[std::size_t(output)].fire(data);
}

void THIMultiElementEx::readPoint(int point, TData& out) const {
    if (point < 0 || std::size_t(point) >= dataPoints_.size()) {
        out = TData::breakValue();
        return;
    }
    out = dataPoints_[std::size_t(point)].read();
}

void THIMultiElementEx::onEvent(int input, TData& data) {
    if (input < 0 || std::size_t(input) >= workInputs_)
        throw std::out_of_range("container work input " + std::to_string(input) + " of " +
                                std::to_string(workInputs_));
    if (current_) {
        if (const EventOutput* link = current_->findWorkLink(input)) link->fire(data);
        return;
    }
    // No instance held (a creation mode other than 0): a temporary one serves this one
    // event and is destroyed again; it never enters the instance list.
    if (!callback_) return;
    const std::unique_ptr<TClassMultiBase> temporary = build();
    if (!temporary) return;
    if (const EventOutput* link = temporary->boundaryElement().findWorkLink(input))
        link->fire(data);
}

void THIMultiElementEx::readData(int output, TData& out) {
    if (!current_ || output < 0 || std::size_t(output) >= current_->dataOutputCount()) {
        out = TData::breakValue();
        return;
    }
    out = current_->dataOutput(std::size_t(output)).read();
}

} // namespace fli
