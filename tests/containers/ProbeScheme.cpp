/*
 * Builds two kinds of test sub-scheme inside a container, each with a logged visual root and a
 * logged boundary, so that destruction order shows up in a shared log. ProbeScheme sizes its
 * boundary from a ProbeConfig: it routes work links to a row of relays and one reader, and it
 * sends their results back out through boundary outputs. NestingScheme puts a second container
 * under its own root and gives it a creation callback that builds a ProbeScheme, so one scheme
 * holds another. Both constructors create their parts in a fixed order, and ProbeScheme's
 * destructor releases them in reverse.
 */
#include "ProbeScheme.h"

namespace fli::test {

ProbeScheme::ProbeScheme(THIMultiElementEx& container, Element* parentControl,
                         const ProbeConfig& config)
    : SubScheme(container,
                std::make_unique<LoggedRoot>(container.runtime(), config.log, config.id + ".root"),
                config.log, config.id + ".boundary"),
      parent(parentControl) {
    Runtime& rt = runtime();
    // Taken before any wiring, so a test can tell whether this instance was built before or after
    // the runtime finished starting up.
    startupCompleteWhileBuilt = rt.startupComplete();
    Log* log = config.log;
    const std::string& id = config.id;
    LoggedBoundary& edge = boundary();

    // One work link per relay plus one for the reader; with relays = 2, links 0 and 1 go to the
    // relays and link 2 goes to the reader.
    edge.setWorkLinkCount(std::size_t(config.relays) + 1);
    edge.setDataOutputCount(0);
    for (int i = 0; i < config.relays; ++i)
        relays.push_back(std::make_unique<Relay>(rt, log, id + ".relay" + std::to_string(i)));
    reader = std::make_unique<Reader>(rt, log, id + ".reader");
    reader->setting = config.readerSetting;
    tail = std::make_unique<Relay>(rt, log, id + ".tail");

    for (int i = 0; i < config.relays; ++i) {
        edge.workLink(std::size_t(i)).connect(*relays[std::size_t(i)], 0);
        // Relay i answers through boundary output i with a copy first, and only then hands the
        // value on to the tail.
        relays[std::size_t(i)]->onFirst.connect(edge, NumberedPoint(i));
        relays[std::size_t(i)]->onSecond.connect(*tail, 0);
    }
    edge.workLink(std::size_t(config.relays)).connect(*reader, 0);
    // Relay 0 and the reader share boundary output 0.
    reader->value.connect(edge, NumberedPoint(config.readPoint));
    reader->onResult.connect(edge, NumberedPoint(0));

    // The log pointer and id are captured by value, since the config reference does not outlive
    // this constructor.
    if (config.window && log) rt.addStartupHandler([log, id] { log->push_back(id + ".startup"); });
}

// A vector frees its elements first to last: the relays go one by one, last first, as
// members would. The base frees the boundary and then the root.
ProbeScheme::~ProbeScheme() {
    // Releases the tail, then the reader, then the relays, which is the reverse of their creation
    // order.
    tail.reset();
    reader.reset();
    while (!relays.empty())
        relays.pop_back();
}

NestingScheme::NestingScheme(THIMultiElementEx& container, Element* /*parentControl*/, Log* log,
                             const ProbeConfig& innerConfig)
    : SubScheme(container, std::make_unique<LoggedRoot>(container.runtime(), log, "A.root"), log,
                "A.boundary") {
    Runtime& rt = runtime();
    LoggedBoundary& edge = boundary();
    edge.setWorkLinkCount(1);
    // The inner container hangs under this scheme's root.
    inner = std::make_unique<THIMultiElementEx>(rt, &root());
    inner->creationMode = 0;
    inner->setWorkInputCount(1);
    inner->setEventOutputCount(1);
    inner->setDataPointCount(1);
    after = std::make_unique<Relay>(rt, log, "A.after");

    edge.workLink(0).connect(*inner, NumberedPoint(0));
    inner->eventOutput(0).connect(*after, 0);
    inner->dataPoint(0).connect(edge, NumberedPoint(0));
    after->onFirst.connect(edge, NumberedPoint(0));

    // Nothing in this constructor builds the inner container; only its callback is set, using the
    // inner config.
    inner->setCreationCallback(ProbeScheme::callback(innerConfig));
}

NestingScheme::~NestingScheme() = default;

} // namespace fli::test
