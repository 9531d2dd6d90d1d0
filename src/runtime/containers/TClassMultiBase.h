// A sub-scheme as its container sees it: the scheme object that a container builds
// through its creation callback, owns and destroys, known by its boundary element.
// Sub-schemes derive from SubScheme, which creates both ends and wires them.
#pragma once

namespace fli {

class Element;
class THIEditMultiEx;

class TClassMultiBase {
public:
    virtual ~TClassMultiBase() = default;
    TClassMultiBase(const TClassMultiBase&) = delete;
    TClassMultiBase& operator=(const TClassMultiBase&) = delete;

    // The sub-scheme's window or panel element; null for a non-visual sub-scheme.
    virtual Element* visualRoot() const = 0;
    // Leads back to this object and to the container that holds it.
    virtual THIEditMultiEx& boundaryElement() const = 0;

protected:
    TClassMultiBase() = default;
};

} // namespace fli
