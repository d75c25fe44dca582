#include "address.h"

#include "page.h"

std::string addressQuery()
{
    std::string query(static_cast<std::size_t>(vg_addressQueryLength()) + 1, '\0');
    vg_copyAddressQuery(query.data(), static_cast<int>(query.size()));
    query.pop_back();
    return query;
}
