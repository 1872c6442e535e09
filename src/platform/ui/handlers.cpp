// The handler registry and the running of a click.
#include "platform/ui/handlers.h"

#include <utility>

#include "platform/ui/element.h"

namespace tp {

void HandlerRegistry::Register(std::string name, Handler handler) {
    m_handlers[std::move(name)] = std::move(handler);
}

const Handler* HandlerRegistry::Find(std::string_view name) const {
    const auto it = m_handlers.find(name);
    return it == m_handlers.end() ? nullptr : &it->second;
}

std::vector<std::string> HandlerRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_handlers.size());
    for (const auto& entry : m_handlers) names.push_back(entry.first);
    return names;
}

bool RunClick(Element& button, const HandlerRegistry& handlers, std::vector<std::string>* missing) {
    if (!button.button) return false;
    // Copies: a handler may change this button's bindings, or register a new
    // handler under its own name, while it runs.
    const std::vector<Binding> bindings = button.button->bindings;
    const auto callbacks = button.button->onClick;
    bool allFound = true;
    for (const Binding& binding : bindings) {
        const Handler* found = handlers.Find(binding.handler);
        if (!found || !*found) {
            allFound = false;
            if (missing) missing->push_back(binding.handler);
            continue;
        }
        const Handler handler = *found;
        handler(button, binding.arguments);
    }
    for (const auto& callback : callbacks)
        if (callback) callback(button);
    return allFound;
}

}  // namespace tp
