using NUnit.Framework;

public static class Price
{
    public static decimal WithTax(decimal net) { return decimal.Round(net * 1.19m, 2); }
}

[TestFixture]
public class PriceTests
{
    [Test]
    public void AddsTax() { Assert.AreEqual(119m, Price.WithTax(100m)); }

    [Test]
    public void RoundsToCents() { Assert.AreEqual(1.18m, Price.WithTax(0.99m)); }

    [Test, Ignore("Reduced rates are not supported yet")]
    public void AddsReducedTaxToBooks() { Assert.AreEqual(107m, Price.WithTax(100m)); }
}
