/*
 * Holds a unit's port for a device page and sends commands through it until StopSending, which
 * clears both the sending flag and the port. The base page keeps no busy state.
 */
#include "app/FlashDevicePropertyPage.h"

#include "app/FlashDevice.h"

CFlashDevicePropertyPage::CFlashDevicePropertyPage(const wxString& name, CFlashDevice* unit, wxWindow* parent)
    : CPanel(name, parent), m_port(unit ? unit->GetPort() : nullptr)
{
}

void CFlashDevicePropertyPage::Transmit(uint8_t* buffer, uint8_t length, uint8_t address, uint16_t command)
{
    // After StopSending, the port is null, so this check keeps the library from ever being given
    // it.
    if (m_sending)
        VeskCommPortTransmit(m_port, buffer, length, address, command);
}

void CFlashDevicePropertyPage::StopSending()
{
    m_sending = false;
    m_port = nullptr;
}

void CFlashDevicePropertyPage::SetBusy(uint8_t) {}

bool CFlashDevicePropertyPage::IsBusy() const
{
    return false;
}
