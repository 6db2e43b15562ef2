#pragma once

namespace quendo {

/// Several lambdas as one visitor of a `std::variant`.
template <class... Lambdas>
struct Overloaded : Lambdas...
{
    using Lambdas::operator()...;
};

template <class... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

} // namespace quendo
