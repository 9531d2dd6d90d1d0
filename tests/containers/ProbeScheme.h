// Sub-scheme classes for the container tests, written the way every sub-scheme is.
#pragma once

#include "Probes.h"

#include "runtime/containers/SubScheme.h"
#include "runtime/containers/THIMultiElementEx.h"

#include <memory>
#include <string>
#include <vector>

namespace fli::test {

struct ProbeConfig {
    Log* log = nullptr;
    std::string id = "A";
    // Work links 0 .. relays-1 lead to relays that leave through boundary output i and
    // then go on to the tail; work link `relays` leads to the reader.
    int relays = 1;
    // The boundary data index the reader asks, and its own setting.
    int readPoint = 0;
    TData readerSetting = TData();
    // Registers a start-up handler, as a window element does.
    bool window = false;
};

// Creation order: visual root, boundary, relays, reader, tail.
class ProbeScheme : public SubScheme<ProbeScheme, LoggedRoot, LoggedBoundary> {
public:
    using SubScheme::boundary;
    using SubScheme::root;

    ProbeScheme(THIMultiElementEx& container, Element* parentControl, const ProbeConfig& config);
    ~ProbeScheme() override;

    static THIMultiElementEx::CreationCallback callback(ProbeConfig config) {
        return [config](THIMultiElementEx& c, Element* parent) {
            return std::make_unique<ProbeScheme>(c, parent, config);
        };
    }

    Element* parent;
    bool startupCompleteWhileBuilt;

    std::vector<std::unique_ptr<Relay>> relays;
    std::unique_ptr<Reader> reader;
    std::unique_ptr<Relay> tail;
};

// A sub-scheme holding a container of its own (as the bonus panel does). Work link 0
// goes into the inner container; what leaves the inner container goes through `after`
// and out of boundary output 0; the inner container's data point 0 reads boundary data
// 0. Creation order: visual root, boundary, inner container, after.
class NestingScheme : public SubScheme<NestingScheme, LoggedRoot, LoggedBoundary> {
public:
    using SubScheme::boundary;
    using SubScheme::root;

    NestingScheme(THIMultiElementEx& container, Element* parentControl, Log* log,
                  const ProbeConfig& innerConfig);
    ~NestingScheme() override;

    static THIMultiElementEx::CreationCallback callback(Log* log, ProbeConfig innerConfig) {
        return [log, innerConfig](THIMultiElementEx& c, Element* parent) {
            return std::make_unique<NestingScheme>(c, parent, log, innerConfig);
        };
    }

    std::unique_ptr<THIMultiElementEx> inner;
    std::unique_ptr<Relay> after;
};

// The scheme object behind an untyped container's current instance. The owner schemes
// use Container<Scheme>, which hands out its scheme without this cast.
template <class Scheme> Scheme& currentScheme(THIMultiElementEx& container) {
    return static_cast<Scheme&>(*container.currentInstance()->schemeObject());
}

} // namespace fli::test
