#include "ProbeScheme.h"

namespace fli::test {

ProbeScheme::ProbeScheme(THIMultiElementEx& container, Element* parentControl,
                         const ProbeConfig& config)
    : TClassMultiBase(container, parentControl), parent(parentControl) {
    Runtime& rt = container.runtime();
    startupCompleteWhileBuilt = rt.startupComplete();
    Log* log = config.log;
    const std::string& id = config.id;

    root = std::make_unique<LoggedRoot>(rt, log, id + ".root");
    edge = std::make_unique<LoggedBoundary>(rt, log, id + ".boundary");
    edge->setWorkLinkCount(std::size_t(config.relays) + 1);
    edge->setDataOutputCount(0);
    for (int i = 0; i < config.relays; ++i)
        relays.push_back(std::make_unique<Relay>(rt, log, id + ".relay" + std::to_string(i)));
    reader = std::make_unique<Reader>(rt, log, id + ".reader");
    reader->setting = config.readerSetting;
    tail = std::make_unique<Relay>(rt, log, id + ".tail");

    setBoundary(edge.get());
    edge->setSchemeObject(this);
    edge->setContainer(&container);

    for (int i = 0; i < config.relays; ++i) {
        edge->workLink(std::size_t(i)).connect(*relays[std::size_t(i)], 0);
        relays[std::size_t(i)]->onFirst.connect(*edge, i);
        relays[std::size_t(i)]->onSecond.connect(*tail, 0);
    }
    edge->workLink(std::size_t(config.relays)).connect(*reader, 0);
    reader->value.connect(*edge, config.readPoint);
    reader->onResult.connect(*edge, 0);

    if (config.window && log) rt.addStartupHandler([log, id] { log->push_back(id + ".startup"); });
    setVisualRoot(root.get());
}

ProbeScheme::~ProbeScheme() {
    tail.reset();
    reader.reset();
    while (!relays.empty())
        relays.pop_back();
    edge.reset();
    root.reset();
}

NestingScheme::NestingScheme(THIMultiElementEx& container, Element* parentControl, Log* log,
                             const ProbeConfig& innerConfig)
    : TClassMultiBase(container, parentControl) {
    Runtime& rt = container.runtime();
    root = std::make_unique<LoggedRoot>(rt, log, "A.root");
    edge = std::make_unique<LoggedBoundary>(rt, log, "A.boundary");
    edge->setWorkLinkCount(1);
    inner = std::make_unique<THIMultiElementEx>(rt, root.get());
    inner->creationMode = 0;
    inner->setEventOutputCount(1);
    inner->setDataPointCount(1);
    after = std::make_unique<Relay>(rt, log, "A.after");

    setBoundary(edge.get());
    edge->setSchemeObject(this);
    edge->setContainer(&container);

    edge->workLink(0).connect(*inner, 0);
    inner->eventOutput(0).connect(*after, 0);
    inner->dataPoint(0).connect(*edge, 0);
    after->onFirst.connect(*edge, 0);

    inner->setCreationCallback(ProbeScheme::callback(innerConfig));
    setVisualRoot(root.get());
}

NestingScheme::~NestingScheme() {
    after.reset();
    inner.reset();
    edge.reset();
    root.reset();
}

} // namespace fli::test
