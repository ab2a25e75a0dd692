// A platform's in-app purchasing, where there is one. This build ships none: the services
// hold no purchase service, and the shop then offers nothing for money. Buy ends exactly once,
// telling whether the product was bought.
#pragma once

#include <functional>
#include <string>

namespace ww::engine {

class PurchaseService {
  public:
    using PurchaseCallback = std::function<void(bool bought)>;
    virtual ~PurchaseService() = default;
    // The price of `product` as the store writes it, empty when the store does not sell it.
    virtual std::string PriceOf(const std::string& product) const = 0;
    virtual void Buy(const std::string& product, PurchaseCallback onEnd) = 0;
};

}  // namespace ww::engine
