#pragma once
// One visitor made of one lambda per alternative of a std::variant: each
// lambda's operator() joins the overload set, so std::visit with it does not
// compile while an alternative has none.
//     std::visit(surcharges{[](const A& a) { ... }, [](const B& b) { ... }}, v);

template <class... F>
struct surcharges : F... {
    using F::operator()...;
};
template <class... F>
surcharges(F...) -> surcharges<F...>;
